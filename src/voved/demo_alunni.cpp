#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

void generaAlunni(Contesto& c) {
  const int quanti = 300 * std::max(1, c.opzioni.scala);
  const int anno = c.opzioni.annoScolastico;
  // Students of the seats (not of the institute itself), by age: infants 3-5, primary 6-10,
  // lower secondary 11-13.
  struct Sede {
    const char* id;
    int etaMin;
    int etaMax;
  };
  static const Sede sedi[] = {{"0002", 3, 5}, {"0003", 6, 10}, {"0004", 6, 10}, {"0005", 11, 13}};
  for (int i = 1; i <= quanti; ++i) {
    const Sede& sede = sedi[c.casuale.intero(0, 3)];
    const Persona p =
        nuovaPersona(c.casuale, QDate(anno - sede.etaMax - 1, 1, 1), QDate(anno - sede.etaMin - 1, 12, 31));
    const QString id = QStringLiteral("%1").arg(10000000 + i, 8, 10, QLatin1Char('0'));
    c.inserisci("tb_alu_alunni",
                {{"fs_alu_id", id},
                 {"fs_alu_sc_id", sede.id},
                 {"fs_alu_cogn", p.cognome},
                 {"fs_alu_nome", p.nome},
                 {"fs_alu_sex", QString(p.sesso)},
                 {"fd_alu_dtn", p.nascita},
                 {"fs_alu_cn_id", p.comuneNascita->id},
                 {"fs_alu_cf", p.codiceFiscale},
                 {"fs_alu_citt_id", "100"},
                 {"fs_alu_indi", p.indirizzo},
                 {"fs_alu_com_id", p.comuneResidenza->id},
                 {"fs_alu_cap", p.comuneResidenza->cap},
                 {"fs_alu_tel", p.telefono},
                 {"fs_alu_email", c.casuale.probabilita(0.3) ? QVariant() : QVariant(QString())}});
    c.alunni << id;
  }
  c.riepilogo.alunni = quanti;
}

}  // namespace voved::demo
