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

namespace voved::demo {

void generaClassi(Contesto& c) {
  // The classes of the seats in the current school year and the two before: years of course and
  // sections of each seat.
  struct Sede {
    const char* id;
    int anniCorso;
    const char* sezioni;
  };
  static const Sede sedi[] = {{"0002", 3, "ABC"}, {"0003", 5, "AB"}, {"0004", 5, "A"}, {"0005", 3, "ABCD"}};
  for (int anno = c.opzioni.annoScolastico - 2; anno <= c.opzioni.annoScolastico; ++anno)
    for (const Sede& s : sedi) {
      int progressivo = 0;
      for (int corso = 1; corso <= s.anniCorso; ++corso)
        for (const char* sez = s.sezioni; *sez; ++sez) {
          const QString id = QStringLiteral("%1").arg(++progressivo, 6, 10, QLatin1Char('0'));
          c.inserisci("tb_alu_classi", {{"fs_classi_sc_id", s.id},
                                        {"fs_classi_as", QString::number(anno)},
                                        {"fs_classi_id", id},
                                        {"fi_classi_a_cso", corso},
                                        {"fs_classi_Sez", QString(QLatin1Char(*sez))}});
          c.classi << Classe{s.id, anno, id, corso};
        }
    }
}

}  // namespace voved::demo
