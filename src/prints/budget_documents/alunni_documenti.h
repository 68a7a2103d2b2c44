#pragma once

#include "prints/budget_documents/risolutore_bilancio.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace prints::budget_documents {

// The classes and pupils of the school year by school order and grade (codes 100 to 433).
class Alunni_Documenti {
 public:
  // `annoSc1` gives the first year of the school year, `dataRiferimento` the reference date
  // ("dd/mm/yyyy"; empty counts as today).
  Alunni_Documenti(platform::Ambiente& ambiente, Risolutore_Bilancio& risolutore, std::function<QString()> annoSc1,
                   std::function<QString()> dataRiferimento);

  void Collega(Rami_Codici& rami);
  void Azzera();
  // One pass over the curriculum rows of the year.
  void Select_Da_Curricolo_Alunni();
  std::optional<Valore_Campo> Valore(int codice) const;

  // The class type of a class of a school order: the last two letters of its time frame, or the
  // order's default.
  QString Leggi_Id_Classe(const QString& ordine, const QString& scuola, const QString& classe);

  std::array<std::array<int, 5>, 14> Vet_Classi{};
  // An element never counted is empty (-1 here): it shows as an empty text alone, as 0 in sums.
  std::array<std::array<int, 11>, 14> Vet_Alunni{};
  // The classes met: type, "00", school id, class id.
  QStringList Lista_Classi;

 private:
  void conta(int g, int colonna);

  platform::Ambiente& ambiente_;
  Risolutore_Bilancio& risolutore_;
  std::function<QString()> annoSc1_;
  std::function<QString()> dataRiferimento_;
};

}  // namespace prints::budget_documents
