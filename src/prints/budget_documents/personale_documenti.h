#pragma once

#include "prints/budget_documents/risolutore_bilancio.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
}

namespace prints::budget_documents {

// The last two fields of an entry of the school list (" - " between the fields): the
// mechanographic code and the second code, trimmed; a missing field gives "".
void Estrai_Cod_Meccanografico(QString& Cod_Mec, QString& Cod_Mecd, const QString& voce);

// One service period as the staff count reads it.
struct Servizio_Personale {
  QVariant doc_ata;   // fs_scol_doc_ata: "0" teacher, "1" ATA
  QVariant liv;       // fs_scol_liv: "K4" raises a teacher's full time to 24 hours
  QVariant cat;       // fs_scol_cat: appointment type
  QVariant tposto;    // fs_scol_tposto: "DH", "EH", "CH" support post
  QVariant catted;    // fs_scol_catted: "1" full chair
  QVariant ore_cont;  // fn_scol_ore_cont
  QVariant ore_comp;  // fn_scol_ore_comp
  QVariant mans;      // fs_scol_mans: ATA profile
};

// The staff category (1 to 34, never 14 or 32) of a service; 0 when it has none.
int Categoria_Personale(const Servizio_Personale& s);

// The text of a category in the log; the part-time category names the common ATA profiles apart.
QString Etichetta_Categoria(int k, const QVariant& mans);

// The staff in service on the reference date, by category (codes 460 to 493).
class Personale_Documenti {
 public:
  // `dataRiferimento` gives the window's reference date ("dd/mm/yyyy"; empty counts as today),
  // `scuole` the entries of its school list.
  Personale_Documenti(platform::Ambiente& ambiente, Risolutore_Bilancio& risolutore,
                      std::function<QString()> dataRiferimento, std::function<QStringList()> scuole);

  void Collega(Rami_Codici& rami);
  void Azzera() { Vet_Personale.fill(0); }
  // One pass over the service periods: the counts, and a log line for every service counted or
  // belonging to an employee already counted.
  void Select_Da_Sit_Scol_Personale();
  std::optional<Valore_Campo> Valore(int codice) const;

  std::array<int, 35> Vet_Personale{};

 private:
  QString Leggi_Id_Dipendente(const QString& id);

  platform::Ambiente& ambiente_;
  Risolutore_Bilancio& risolutore_;
  std::function<QString()> dataRiferimento_;
  std::function<QStringList()> scuole_;
};

}  // namespace prints::budget_documents
