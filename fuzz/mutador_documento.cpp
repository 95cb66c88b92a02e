// The structure-aware mutator of the document fuzzer. Blind byte mutation
// rarely gets past the first records' checks, so most element kinds' readers
// would never see a mutated file. This mutator reads the input once with the
// reader's trace on, which gives every field the reader took (words, half
// words, doubles, blocks of fixed fields, length-prefixed bytes) and every
// whole element record; it then changes one field or one record and keeps
// the rest of the file framed as the reader expects: a kind, a count, a
// reference to another element's number, a string's length together with
// its bytes, a record duplicated, dropped or moved.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "kernel/memoria.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* datos, size_t n, size_t maximo);
extern void (*recibe_traza_entrada)(const uint8_t* datos, size_t n, const traza_campos& traza);
traza_campos& traza_para(std::vector<campo_leido>& almacen, traza_campos& t, size_t n);

namespace {

using azar = std::minstd_rand;

// The traces of the inputs met last, by their bytes. A mutation starts from
// a corpus input or from the input the previous mutation made and the target
// has just run, and the target's first reading traces every input it runs
// (recibe_traza_entrada); a crossing takes a second corpus input. Either way
// most traces are found here rather than read again, which would cost as
// much as the run itself. A table of fixed places, each input's by its hash;
// each place keeps its storage, so that keeping a trace copies it without
// allocating once the place has been used.
class trazas_recientes {
 public:
  // Room reserved up front in each place, or none.
  trazas_recientes(size_t capacidad, size_t reserva) : tabla_(capacidad) {
    for (entrada& e : tabla_) e.campos.reserve(reserva);
  }
  // The trace kept for these bytes, or null; valid until the next guarda.
  const std::vector<campo_leido>* busca(uint64_t h, size_t n) const {
    const entrada& e = tabla_[h % tabla_.size()];
    return e.usada && e.huella == h && e.n == n ? &e.campos : nullptr;
  }
  // Keeps the fields of the trace that lie inside the input: a trace never
  // leaves it, but a mutation must not trust that.
  const std::vector<campo_leido>& guarda(uint64_t h, size_t n, const traza_campos& t) {
    entrada& e = tabla_[h % tabla_.size()];
    e.usada = true;
    e.huella = h;
    e.n = n;
    e.campos.assign(t.campos, t.campos + t.n);
    std::erase_if(e.campos, [n](const campo_leido& c) { return c.inicio > n || c.n > n - c.inicio; });
    return e.campos;
  }

 private:
  struct entrada {
    bool usada = false;
    uint64_t huella = 0;
    size_t n = 0;
    std::vector<campo_leido> campos;
  };
  std::vector<entrada> tabla_;
};

uint64_t huella(const uint8_t* datos, size_t n) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(datos), n));
}

// Two tables: the inputs the target ran, one a run, and the inputs read here
// because they were not kept, which are corpus inputs; the runs would
// otherwise push out the corpus traces long before they are taken again.
// The corpus grows to a few thousand inputs; its table has places for many
// times as many, since two inputs sharing a place push each other out and
// are read again each time either is taken. Its places get their storage on
// first use.
trazas_recientes& ejecutadas() {
  static trazas_recientes t(4096, 256);
  return t;
}
trazas_recientes& leidas() {
  static trazas_recientes t(1 << 16, 0);
  return t;
}

void guarda_traza(const uint8_t* datos, size_t n, const traza_campos& t) {
  ejecutadas().guarda(huella(datos, n), n, t);
}

// The trace of an input, read again only when it is not kept; the reference
// holds until the next call.
const std::vector<campo_leido>& traza(const uint8_t* datos, size_t n) {
  const uint64_t h = huella(datos, n);
  if (const std::vector<campo_leido>* t = ejecutadas().busca(h, n)) return *t;
  if (const std::vector<campo_leido>* t = leidas().busca(h, n)) return *t;
  static std::vector<campo_leido> almacen;
  static traza_campos campos;
  traza_lectura = &traza_para(almacen, campos, n);
  {
    documento_prueba doc;
    int codigo = 0;
    elem* l = lee_fichero_memoria(reinterpret_cast<const char*>(datos), n, codigo, -1);
    if (codigo == fichero_macro) doc.d->macros[0].lista = l;
    else libera_lista_elementos(l);
  }
  traza_lectura = nullptr;
  return leidas().guarda(h, n, campos);
}

uint32_t lee32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
void pon32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

template <class T>
const T& uno_de(azar& a, const std::vector<T>& v) {
  return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(a)];
}

// The lists a mutation builds (places, numbers, records) keep their storage
// from one mutation to the next: under ASan an allocation costs more than
// the scan that fills it.
template <class T, int cual = 0>
std::vector<T>& lista_vacia() {
  static std::vector<T> v;
  v.clear();
  return v;
}

// The numbers of the element records read, for new references.
const std::vector<uint32_t>& numeros(const uint8_t* datos, const std::vector<campo_leido>& campos) {
  std::vector<uint32_t>& v = lista_vacia<uint32_t, 1>();
  for (const campo_leido& c : campos)
    if (c.forma == 'e' && c.n >= 8) v.push_back(lee32(datos + c.inicio + 4));
  return v;
}

uint32_t palabra_interesante(azar& a, uint32_t actual, const uint8_t* datos, const std::vector<campo_leido>& campos) {
  static const std::vector<uint32_t> fijas = {
      0, 1, 2, 3, 4, 5, 8, 10, 11, 20, 99, 100, 101, 119, 120, 200, 300, 301, 400, 401, 999, 1000,
      10000, 10001, static_cast<uint32_t>(-1), static_cast<uint32_t>(-2), static_cast<uint32_t>(-100),
      static_cast<uint32_t>(-1111), 999999, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0x80000008u};
  switch (std::uniform_int_distribution<int>(0, 5)(a)) {
    case 0: return std::uniform_int_distribution<uint32_t>(0, num_tipos - 1)(a);  // a kind
    case 1: return uno_de(a, fijas);
    case 2: return actual + static_cast<uint32_t>(std::uniform_int_distribution<int>(-3, 3)(a));
    case 3: {  // another element's number
      const std::vector<uint32_t>& nums = numeros(datos, campos);
      return nums.empty() ? actual : uno_de(a, nums);
    }
    case 4: return std::uniform_int_distribution<uint32_t>(0, 24)(a);  // a small count or a class
    default: return static_cast<uint32_t>(a()) ^ (static_cast<uint32_t>(a()) << 16);
  }
}

double doble_interesante(azar& a, double actual) {
  static const std::vector<double> fijos = {
      0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 1e-300, 1e300, -1111.0, 999999.0, 3000.0, 1e8, -1e8,
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(),
      std::numeric_limits<double>::denorm_min(), 3.141592653589793};
  switch (std::uniform_int_distribution<int>(0, 2)(a)) {
    case 0: return uno_de(a, fijos);
    case 1: return actual * 2.0 + 1.0;
    default: return -actual;
  }
}

// Each mutation works on a copy of the input and gives false when it had
// nothing to work on.
using bytes = std::string;

bool muta_palabra(azar& a, bytes& b, const uint8_t* datos, const std::vector<campo_leido>& campos) {
  std::vector<uint32_t>& sitios = lista_vacia<uint32_t>();
  for (const campo_leido& c : campos) {
    if (c.forma == 'w') sitios.push_back(c.inicio);
    if (c.forma == 'b')
      for (uint32_t k = 0; k + 4 <= c.n; k += 4) sitios.push_back(c.inicio + k);
  }
  if (sitios.empty()) return false;
  uint8_t* p = reinterpret_cast<uint8_t*>(b.data()) + uno_de(a, sitios);
  pon32(p, palabra_interesante(a, lee32(p), datos, campos));
  return true;
}

bool muta_media(azar& a, bytes& b, const std::vector<campo_leido>& campos) {
  std::vector<uint32_t>& sitios = lista_vacia<uint32_t>();
  for (const campo_leido& c : campos)
    if (c.forma == 'h') sitios.push_back(c.inicio);
  if (sitios.empty()) return false;
  const uint32_t i = uno_de(a, sitios);
  const uint16_t v = a() % 3 ? static_cast<uint16_t>(a() % 26) : static_cast<uint16_t>(a());
  b[i] = static_cast<char>(v & 0xFF);
  b[i + 1] = static_cast<char>(v >> 8);
  return true;
}

bool muta_doble(azar& a, bytes& b, const std::vector<campo_leido>& campos) {
  std::vector<uint32_t>& sitios = lista_vacia<uint32_t>();
  for (const campo_leido& c : campos) {
    if (c.forma == 'd') sitios.push_back(c.inicio);
    // The coordinates inside a record's fixed block: after its four words.
    if (c.forma == 'b' && c.n >= 48)
      for (uint32_t k = 16; k + 8 <= 48; k += 8) sitios.push_back(c.inicio + k);
  }
  if (sitios.empty()) return false;
  char* p = b.data() + uno_de(a, sitios);
  double v;
  std::memcpy(&v, p, 8);
  v = doble_interesante(a, v);
  std::memcpy(p, &v, 8);
  return true;
}

// A string or a picture: its length word and its bytes change together.
bool muta_cadena(azar& a, bytes& b, const std::vector<campo_leido>& campos, size_t maximo) {
  std::vector<size_t>& sitios = lista_vacia<size_t>();
  for (size_t i = 1; i < campos.size(); ++i)
    if (campos[i].forma == 'r' && campos[i - 1].forma == 'w' && campos[i - 1].inicio + 4 == campos[i].inicio &&
        lee32(reinterpret_cast<const uint8_t*>(b.data()) + campos[i - 1].inicio) == campos[i].n)
      sitios.push_back(i);
  if (sitios.empty()) return false;
  const campo_leido& c = campos[uno_de(a, sitios)];
  bytes contenido = b.substr(c.inicio, c.n);
  switch (a() % 4) {
    case 0: {  // longer, by bytes taken from the text itself or fresh
      const size_t k = 1 + a() % 64;
      for (size_t i = 0; i < k; ++i)
        contenido.insert(contenido.begin() + static_cast<long>(a() % (contenido.size() + 1)),
                         contenido.empty() || a() % 2 ? static_cast<char>(a()) : contenido[a() % contenido.size()]);
      break;
    }
    case 1:  // shorter
      if (contenido.empty()) return false;
      contenido.erase(a() % contenido.size(), 1 + a() % contenido.size());
      break;
    case 2: {  // the bytes mutated in place, as libFuzzer would
      const size_t n = contenido.size();
      contenido.resize(std::max<size_t>(n * 2, 16));
      contenido.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(contenido.data()), n, contenido.size()));
      break;
    }
    default: {  // a length that does not match what follows
      static const uint32_t malas[] = {0, 1, 999, 1000, 0x7FFFFFFF, 0xFFFFFFFFu};
      pon32(reinterpret_cast<uint8_t*>(b.data()) + c.inicio - 4,
            a() % 2 ? c.n + 1 - 2 * (a() % 2) : malas[a() % 6]);
      return true;
    }
  }
  if (b.size() - c.n + contenido.size() > maximo) return false;
  b.replace(c.inicio, c.n, contenido);
  pon32(reinterpret_cast<uint8_t*>(b.data()) + c.inicio - 4, static_cast<uint32_t>(contenido.size()));
  return true;
}

// Whole element records: duplicated, dropped, swapped with the next, moved
// to the end.
bool muta_registro(azar& a, bytes& b, const std::vector<campo_leido>& campos, size_t maximo) {
  std::vector<campo_leido>& regs = lista_vacia<campo_leido>();
  for (const campo_leido& c : campos)
    if (c.forma == 'e') regs.push_back(c);
  if (regs.empty()) return false;
  const size_t i = a() % regs.size();
  const campo_leido r = regs[i];
  const bytes este = b.substr(r.inicio, r.n);
  switch (a() % 4) {
    case 0:
      if (b.size() + r.n > maximo) return false;
      b.insert(r.inicio + (a() % 2 ? r.n : 0), este);
      break;
    case 1:
      b.erase(r.inicio, r.n);
      break;
    case 2: {
      if (i + 1 >= regs.size()) return false;
      const campo_leido s = regs[i + 1];
      if (s.inicio != r.inicio + r.n) return false;
      const bytes siguiente = b.substr(s.inicio, s.n);
      b.replace(r.inicio, r.n + s.n, siguiente + este);
      break;
    }
    default:
      b.erase(r.inicio, r.n);
      b += este;
      break;
  }
  return true;
}

// The target hands over the trace of each input it runs. The tables are
// made here, before the first run, so that no run allocates them.
const bool enganchado = (recibe_traza_entrada = guarda_traza, ejecutadas(), leidas(), true);

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* datos, size_t n, size_t maximo, unsigned semilla) {
  azar a(semilla);
  // Now and then the blind mutations too: they find what a field-wise view
  // cannot (a broken header, bytes past the last record).
  if (a() % 10 == 0) return LLVMFuzzerMutate(datos, n, maximo);
  const std::vector<campo_leido>& campos = traza(datos, n);
  static bytes b;
  b.assign(reinterpret_cast<const char*>(datos), n);
  bool hecho = false;
  switch (a() % 8) {
    case 0: case 1: case 2: hecho = muta_palabra(a, b, datos, campos); break;
    case 3: hecho = muta_doble(a, b, campos); break;
    case 4: hecho = muta_media(a, b, campos); break;
    case 5: hecho = muta_cadena(a, b, campos, maximo); break;
    default: hecho = muta_registro(a, b, campos, maximo); break;
  }
  if (!hecho || b.size() > maximo) return LLVMFuzzerMutate(datos, n, maximo);
  std::memcpy(datos, b.data(), b.size());
  return b.size();
}

// Crossing two documents at element-record boundaries: the first one's
// header and records up to a cut, then the second one's records from a cut.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* d1, size_t n1, const uint8_t* d2, size_t n2,
                                            uint8_t* salida, size_t maximo, unsigned semilla) {
  azar a(semilla);
  auto cortes = [](std::vector<uint32_t>& v, const uint8_t* d, size_t n) -> const std::vector<uint32_t>& {
    for (const campo_leido& c : traza(d, n))
      if (c.forma == 'e') v.push_back(c.inicio);
    v.push_back(static_cast<uint32_t>(n));
    return v;
  };
  const std::vector<uint32_t>& c1 = cortes(lista_vacia<uint32_t, 2>(), d1, n1);
  const std::vector<uint32_t>& c2 = cortes(lista_vacia<uint32_t, 3>(), d2, n2);
  const size_t corte1 = uno_de(a, c1), corte2 = uno_de(a, c2);
  const size_t total = corte1 + (n2 - corte2);
  if (total > maximo) return 0;
  std::memcpy(salida, d1, corte1);
  std::memcpy(salida + corte1, d2 + corte2, n2 - corte2);
  return total;
}
