#pragma once

// Record G: the employee's dependent family members, from the latest family declaration of the
// fiscal year (tb_sti_fam, tb_sti_fam_dett).

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Scansione_770;

// One declared member as the builder reads it.
struct Familiare {
  QString Cod_Fis;       // fs_fmdt_cod_fis
  QString Percento;      // fdc_fmdt_perc as a number with a decimal point ("50", "12.5")
  int Parentela = 0;     // fs_fmdt_parent: 0 spouse, 1 child, 2 other relative
  bool Inabile = false;  // fs_fmdt_inabile 1
};

// Appends the members of the employee's latest declaration of the fiscal year who are dependants
// with a percentage: the spouse (DB001701-703), the first child (DB001704-C09) and every other
// dependant (DB001711-C17, DB001..., DB002..., ...). A member without fiscal code, and an employee
// without a declaration in the year, go on the control print when it is open.
void Prepara_Record_G_Familiari(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga);

// Appends the fields `Primo` to `Ultimo` of the slot of `membro` under the member progressive
// `Progressivo` ("001"), with `Mesi` the months of dependency.
void Inserisce_Familiare(platform::Ambiente& ambiente, QString& Riga, int Primo, int Ultimo,
                         const QString& Progressivo, const QString& Mesi, const Familiare& membro);

}  // namespace returns::m770
