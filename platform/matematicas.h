// Mathematical functions with the effect of the old run-time error hook: a
// function that fails (domain, pole, overflow) gives 0.0 and sets
// error_en_calculo, and nothing is shown. The evaluator clears the flag before
// it starts and fails when it finds it set after a step.
#pragma once

namespace plataforma {

extern int error_en_calculo;

// f(x) computed under the fault guard; a fault or a non-finite result gives
// 0.0 and sets error_en_calculo.
double mat_protegida(double (*f)(double), double x);
double mat_protegida2(double (*f)(double, double), double x, double y);

double mat_sqrt(double x);
double mat_log(double x);
double mat_log10(double x);
double mat_exp(double x);
double mat_sin(double x);
double mat_cos(double x);
double mat_tan(double x);
double mat_asin(double x);
double mat_acos(double x);
double mat_atan(double x);
double mat_pow(double x, double y);

}  // namespace plataforma
