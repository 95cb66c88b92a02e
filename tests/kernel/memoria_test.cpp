// Allocation, deep copies and freeing of element records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

#include "kernel/estado.h"
#include "kernel/fuentes.h"
#include "kernel/memoria.h"
#include "kernel/reserva.h"
#include "platform/mapa_bits.h"

namespace {

// Fills every owned array and text of a record with recognisable data.
elem* llena(int32_t tipo) {
  elem* e = nullptr;
  // The choice is made on the record, not on the type, because several types may share one record
  // layout.
  switch (tabla_tipos[tipo].registro) {
    case reg_poligono: {
      poligono* p = nuevo_poligono(4);
      p->n_lados = 4;
      for (int i = 0; i < 4; ++i) p->lados[static_cast<size_t>(i)].x = i + 0.5;
      e = p;
      break;
    }
    case reg_curva: {
      curva* c = nuevo_curva(30);
      c->n_muestras = 30;
      c->muestras[3] = {1, 2};
      e = c;
      break;
    }
    case reg_funcion: {
      funcion* f = nuevo_funcion(2, 4, 3);
      f->n_referencias = 2;
      f->n_celdas = 4;
      f->long_codigo = 3;
      f->codigo = {7, 8, 0};
      f->celdas = {0, 1, 2, 3.5};
      f->num_referencias = {5, 6};
      f->expresion = "A+2";
      e = f;
      break;
    }
    case reg_tabla: {
      tabla* t = nuevo_tabla(2);
      t->n_columnas = 2;
      t->n_filas = 3;
      t->num_columnas = {4, 9};
      // Each column takes 100 values, one after the other, so index 100 + i is row i of the second
      // column: rows 0, 1 and 2 hold 10, 11 and 12.
      for (int i = 0; i < 3; ++i) t->valores[100 + static_cast<size_t>(i)] = 10 + i;
      e = t;
      break;
    }
    case reg_ejes: {
      ejes* a = nuevo_ejes();
      a->unidad_x = 33;
      a->eje_x->x = 4;
      e = a;
      break;
    }
    case reg_coordenadas: {
      coordenadas* c = nuevo_coordenadas();
      c->coord_y->x = 9;
      e = c;
      break;
    }
    case reg_ecuacion: {
      ecuacion* q = nuevo_ecuacion();
      q->posicion = 0.25;
      q->texto_ecuacion = "y = 2x";
      e = q;
      break;
    }
    case reg_texto: {
      texto* t = nuevo_texto(2, 2);
      t->subtipo = 2;
      t->lineas = {"uno", "dos"};
      t->n_tramos = 2;
      t->tramos[0].n = 3;
      t->tramos[1].fuente.name = "Courier New";
      t->fuente_base->name = "Arial";
      e = t;
      break;
    }
    case reg_nombre: {
      nombre* n = nuevo_nombre();
      n->texto_nombre = "A";
      n->dx = 4;
      e = n;
      break;
    }
    case reg_comprop: {
      comprop* c = nuevo_comprop();
      c->texto_si = "si";
      c->texto_no = "no";
      e = c;
      break;
    }
    case reg_conica: {
      conica* c = nuevo_conica();
      for (int i = 0; i < 5; ++i) c->num_puntos5[i] = i + 1;
      e = c;
      break;
    }
    case reg_parametro: {
      parametro* p = nuevo_parametro();
      p->minimo = -3;
      p->maximo = 7;
      e = p;
      break;
    }
    case reg_boton: {
      boton* b = nuevo_boton(2);
      b->n_elementos = 2;
      b->rotulo = "Ver";
      b->num_elementos = {3, 4};
      b->ocultos = {1, 0};
      e = b;
      break;
    }
    case reg_imagen: {
      imagen* i = nuevo_imagen();
      i->bitmap->SetSize(5, 3);
      i->bitmap->imagen().setPixel(1, 1, 0xFF123456);
      e = i;
      break;
    }
    case reg_elem:
      e = nuevo_elem();
      break;
  }
  e->tipo = static_cast<tipo_elemento>(tipo);
  e->x = 1.25;
  // Text keeps the 2 set above together with its two lines; any other type gets 7 as a
  // recognisable value.
  e->subtipo = tipo == k_texto ? 2 : 7;
  e->numero = 42;
  e->num_padre1 = 3;
  // The font is allocated because the record owns it and frees it, so each copy needs one of its
  // own.
  e->fuente = new tFont{"Times New Roman", 0x0000FF, 12, 1, 0, 1, 0};
  return e;
}

// Goes through every entry of tabla_tipos, so a new type is covered as soon as it is in the table;
// a new record layout also needs a case in llena.
TEST(Memoria, CopiaProfundaDeCadaTipoNoComparteNada) {
  for (int k = 0; k < num_tipos; ++k) {
    SCOPED_TRACE(tabla_tipos[k].nombre);
    elem* src = llena(k);
    // Two steps in this order: nuevo_como allocates a record of the same layout and sizes, and
    // copia_datos then fills the storage that is already there.
    elem* dst = nuevo_como(src);
    copia_datos(src, dst);
    EXPECT_EQ(dst->registro, src->registro);
    EXPECT_EQ(dst->tipo, k);
    EXPECT_EQ(dst->x, 1.25);
    EXPECT_EQ(dst->numero, 42);
    EXPECT_EQ(dst->num_padre1, 3);
    ASSERT_NE(dst->fuente, nullptr);
    EXPECT_NE(dst->fuente, src->fuente);
    // Equal contents at different addresses: the font was duplicated, not shared.
    EXPECT_EQ(igual_tFont(*dst->fuente, *src->fuente), 1);
    EXPECT_EQ(dst->padre1, nullptr);
    switch (src->registro) {
      case reg_poligono:
        // Different buffers with the same values; with a shared buffer, freeing the source would
        // leave the copy with a dangling one.
        EXPECT_NE(como<poligono>(dst)->lados.data(), como<poligono>(src)->lados.data());
        EXPECT_EQ(como<poligono>(dst)->lados[2].x, 2.5);
        break;
      case reg_curva:
        EXPECT_EQ(como<curva>(dst)->n_calculadas, 30);
        EXPECT_EQ(como<curva>(dst)->muestras[3].x, 0.0) << "samples are recomputed, not copied";
        break;
      case reg_funcion:
        EXPECT_EQ(como<funcion>(dst)->codigo, como<funcion>(src)->codigo);
        EXPECT_EQ(como<funcion>(dst)->celdas[3], 3.5);
        EXPECT_EQ(como<funcion>(dst)->expresion, "A+2");
        break;
      case reg_tabla:
        // Index 102 is the third row of the second column, filled with 10 + 2.
        EXPECT_EQ(como<tabla>(dst)->valores[102], 12.0);
        EXPECT_EQ(como<tabla>(dst)->num_columnas[1], 9);
        break;
      case reg_ejes:
        // The axes are elements owned by the record, so the copy must have its own pair and not
        // point at the source's.
        EXPECT_NE(como<ejes>(dst)->eje_x, como<ejes>(src)->eje_x);
        EXPECT_EQ(como<ejes>(dst)->eje_x->x, 4.0);
        EXPECT_EQ(como<ejes>(dst)->unidad_x, 33.0);
        break;
      case reg_coordenadas:
        EXPECT_NE(como<coordenadas>(dst)->coord_y, como<coordenadas>(src)->coord_y);
        EXPECT_EQ(como<coordenadas>(dst)->coord_y->x, 9.0);
        break;
      case reg_texto:
        EXPECT_NE(como<texto>(dst)->fuente_base, como<texto>(src)->fuente_base);
        EXPECT_EQ(como<texto>(dst)->lineas[1], "dos");
        EXPECT_EQ(como<texto>(dst)->tramos[1].fuente.name, "Courier New");
        break;
      case reg_imagen:
        EXPECT_NE(como<imagen>(dst)->bitmap, como<imagen>(src)->bitmap);
        EXPECT_EQ(como<imagen>(dst)->bitmap->imagen().pixel(1, 1), 0xFF123456u);
        break;
      case reg_boton:
        EXPECT_EQ(como<boton>(dst)->rotulo, "Ver");
        EXPECT_EQ(como<boton>(dst)->ocultos[0], 1);
        break;
      default:
        break;
    }
    // The copy is independent: freeing the source first leaves it intact.
    libera_elemento(src);
    EXPECT_EQ(dst->x, 1.25);
    libera_elemento(dst);
  }
}

// The lower limit depends on what is traced: asking for 3 gives 10 when the parent is a point and
// 5 when it is itself a locus. The upper limit is 10000.
TEST(Memoria, CambiaPuntosLugarAcotaYSoloCambiaCuandoDifiere) {
  // The two parents live on the stack and outlast every locus made below; freeing a locus must
  // leave its parents alone.
  elem traza;
  traza.tipo = k_punto_libre;
  curva lugar_de_lugar(0);
  lugar_de_lugar.tipo = k_lugar_geometrico;
  struct caso {
    int pedido;
    bool de_lugar;
    int queda;
  };
  const caso casos[] = {{3, false, 10}, {3, true, 5}, {20000, false, 10000}, {250, false, 250}};
  for (const caso& c : casos) {
    curva* l = nuevo_curva(80);
    l->tipo = k_lugar_geometrico;
    l->n_muestras = 80;
    l->padre1 = c.de_lugar ? static_cast<elem*>(&lugar_de_lugar) : &traza;
    cambia_puntos_lugar(l, c.pedido);
    EXPECT_EQ(l->n_muestras, c.queda);
    EXPECT_EQ(l->muestras.size(), static_cast<size_t>(c.queda));
    libera_elemento(l);
  }
  curva* l = nuevo_curva(80);
  l->n_muestras = 80;
  l->padre1 = &traza;
  // A marker in one sample: it is still there afterwards only if the stored samples are left as
  // they were.
  l->muestras[5] = {7, 7};
  cambia_puntos_lugar(l, 80);
  EXPECT_EQ(l->muestras[5].x, 7.0) << "asking for the current count changes nothing";
  libera_elemento(l);
}

// The running button is forgotten when any button is freed, not just that one: here otro is freed
// and uno, still alive, is dropped from boton_pulsado.
TEST(Memoria, LiberarCualquierBotonSueltaElBotonEnMarcha) {
  boton* uno = nuevo_boton(1);
  boton* otro = nuevo_boton(0);
  boton_pulsado = uno;
  libera_elemento(otro);
  EXPECT_EQ(boton_pulsado, nullptr);
  libera_elemento(uno);
}

TEST(Memoria, BorraElementosVaciaLaListaYLasListasDeLaCalculadora) {
  elem* head = nullptr;
  elem* tail = nullptr;
  elem variable;
  // The calculator lists hold plain pointers to elements. They must be emptied even when there is
  // nothing to delete, as in this first call with a null head.
  lista_param_calc[0] = &variable;
  lista_func_calc[0] = &variable;
  borra_elementos(head, tail);
  EXPECT_EQ(lista_param_calc[0], nullptr);
  EXPECT_EQ(lista_func_calc[0], nullptr);

  // Three records that own different kinds of storage: an array, texts with fonts, and
  // sub-elements. Both ends of the list are passed by reference and come back null.
  head = llena(k_poligono);
  head->sig = llena(k_texto);
  head->sig->sig = llena(k_ejes_coordenadas);
  tail = head->sig->sig;
  borra_elementos(head, tail);
  EXPECT_EQ(head, nullptr);
  EXPECT_EQ(tail, nullptr);
}

TEST(Memoria, NuevoComoDaLosTamanosDelOriginal) {
  elem* t = llena(k_tabla);
  elem* c = nuevo_como(t);
  // Two columns of 100 values each; the three rows in use do not reduce the room.
  EXPECT_EQ(como<tabla>(c)->valores.size(), 200u);
  libera_elemento(c);
  libera_elemento(t);
  elem* p = llena(k_poligono);
  elem* q = nuevo_como(p);
  EXPECT_EQ(como<poligono>(q)->lados.size(), 5u) << "room for n + 1 sides";
  libera_elemento(q);
  libera_elemento(p);
}

TEST(Memoria, SubelementosIniciadosConElAspectoDelDueno) {
  ejes* a = nuevo_ejes();
  a->color = 0x123456;
  a->estilo = 3;
  // The look is copied at this moment, so colour and style have to be set on the owner beforehand.
  inicia_ejes(a);
  EXPECT_EQ(a->eje_x->tipo, k_eje_x);
  EXPECT_EQ(a->eje_y->tipo, k_eje_y);
  EXPECT_EQ(a->eje_y->color, 0x123456);
  EXPECT_EQ(a->eje_y->estilo, 3);
  libera_elemento(a);
  coordenadas* c = nuevo_coordenadas();
  inicia_coordenadas(c);
  EXPECT_EQ(c->coord_x->tipo, k_coordenada_x);
  EXPECT_EQ(c->coord_y->tipo, k_coordenada_y);
  libera_elemento(c);
}

// Blocks of the record pools, of every size and across many slabs, freed and
// taken again in random order: no two live blocks overlap (each keeps the
// bytes written into it) and every block is aligned for any record.
TEST(Memoria, LosBloquesDeLasReservasNoSeSolapan) {
  // The fixed seed makes the sequence of sizes and the shuffles the same in every run, so a
  // failure can be repeated.
  std::mt19937 azar(168);
  struct bloque {
    unsigned char* p;
    size_t n;
    unsigned char marca;
  };
  std::vector<bloque> vivos;
  // The size is kept with each block because suelta needs it again. The whole block is filled with
  // one byte, up to its last, so that a neighbour reaching into it is noticed.
  auto toma = [&](size_t n) {
    auto* p = static_cast<unsigned char*>(reserva_registros::toma(n));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u) << n;
    const auto marca = static_cast<unsigned char>(azar());
    std::memset(p, marca, n);
    vivos.push_back({p, n, marca});
  };
  auto comprueba = [&] {
    for (const bloque& b : vivos)
      for (size_t i = 0; i < b.n; ++i) ASSERT_EQ(b.p[i], b.marca) << b.n;
  };
  for (int ronda = 0; ronda < 4; ++ronda) {
    for (int i = 0; i < 3000; ++i) toma(1 + azar() % 1500);
    comprueba();
    std::shuffle(vivos.begin(), vivos.end(), azar);
    // Freeing a random half leaves holes in many places, and the next round has to reuse them
    // without touching the survivors.
    for (size_t i = 0; i < vivos.size() / 2; ++i) reserva_registros::suelta(vivos[i].p, vivos[i].n);
    // Freed blocks leave the list before the check, since their bytes no longer belong to the test
    // and the pool may write in them.
    vivos.erase(vivos.begin(), vivos.begin() + static_cast<std::ptrdiff_t>(vivos.size() / 2));
    comprueba();
  }
  // Half of each round survives, so 1500, 2250, 2625 and finally 2813 blocks are alive; the last
  // ones are returned here.
  for (const bloque& b : vivos) reserva_registros::suelta(b.p, b.n);
}

}  // namespace
