// The subjects of each study plan: those on which the demo's students of that plan were evaluated,
// in the order of a report card, with their weekly hours. Nothing is drawn: the plans follow the
// evaluations already written.

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

#include <QHash>

#include <algorithm>

namespace voved::demo {

void generaPianiDiStudio(Contesto& c) {
  // Report-card order and weekly hours of the subjects the demo knows; any other subject follows
  // them in name order with 1 hour.
  static const struct {
    const char* id;
    int ore;
  } ordine[] = {{"REL", 1},  {"AALT", 1}, {"ITA", 6},  {"STO", 2},  {"GEO", 2},  {"ING", 3},
                {"FRA", 2},  {"SPA", 2},  {"MAT", 4},  {"SCI", 2},  {"TEC", 2},  {"ART", 2},
                {"MUS", 2},  {"STRU", 2}, {"MOT", 2},  {"EDCIV", 1}, {"CAMPI", 1}};
  QHash<QString, int> posizione;
  QHash<QString, int> ore;
  int n = 0;
  for (const auto& m : ordine) {
    posizione.insert(QString::fromLatin1(m.id), ++n);
    ore.insert(QString::fromLatin1(m.id), m.ore);
  }
  platform::db::Recordset rs = c.connessione.query(QStringLiteral(
      "SELECT DISTINCT s.fs_sit_pstd_id AS piano, v.fs_vad_mat_id AS materia FROM tb_alu_vad v "
      "JOIN tb_alu_sit s ON s.fs_sit_alu_id = v.fs_vad_alu_id AND s.fs_sit_as = v.fs_vad_as "
      "WHERE s.fs_sit_pstd_id IS NOT NULL ORDER BY 1, 2"));
  QHash<QString, QStringList> piani;
  QStringList elencoPiani;
  while (!rs.eof()) {
    const QString piano = rs.text(QStringLiteral("piano"));
    if (!piani.contains(piano)) elencoPiani << piano;
    piani[piano] << rs.text(QStringLiteral("materia"));
    rs.moveNext();
  }
  rs.close();
  for (const QString& piano : elencoPiani) {
    QStringList materie = piani.value(piano);
    std::stable_sort(materie.begin(), materie.end(), [&](const QString& a, const QString& b) {
      return posizione.value(a, 1000) < posizione.value(b, 1000);
    });
    int pagina = 0;
    for (const QString& materia : materie)
      c.inserisci(QStringLiteral("tb_alu_pmat"), {{QStringLiteral("fs_pmat_id"), piano},
                                                  {QStringLiteral("fs_pmat_mat_id"), materia},
                                                  {QStringLiteral("fi_pmat_prg_pag"), ++pagina},
                                                  {QStringLiteral("fi_pmat_h_sett"), ore.value(materia, 1)}});
  }
}

}  // namespace voved::demo
