#include "voved/demo_aree.h"

#include <QDateTime>

namespace voved::demo {

namespace {

// The zero of the host's date-time scale at midnight: a justification code without a maximum.
QDateTime senzaMassimo() {
  return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

void inserisciCodice(Contesto& c, const QString& docAta, const char* id, const char* descrizione,
                     int tastiera, const char* nota, const char* recupero, const char* tipo) {
  c.inserisci("tb_peo_assb", {{"fs_assb_doc_ata", docAta},
                              {"fs_assb_os", "SS"},
                              {"fs_assb_id", id},
                              {"fs_assb_desc", descrizione},
                              {"ft_assb_max", senzaMassimo()},
                              {"fs_assb_tp_int", "0"},
                              {"fi_assb_int", tastiera},
                              {"fs_assb_tp_cum", nota},
                              {"fi_assb_cumul", 0},
                              {"fs_assb_recupero", recupero},
                              {"fi_assb_mesi_rec", 0},
                              {"fs_assb_tp_riga", tipo},
                              {"fs_assb_sti", ""}});
}

}  // namespace

void generaPresenze(Contesto& c) {
  // The standard justification codes of the non-teaching staff, as the attendance parameters seed
  // them, and two codes of another category.
  struct Codice {
    const char* id;
    const char* descrizione;
    int tastiera;
    const char* nota;
    const char* recupero;
    const char* tipo;
  };
  static const Codice standard[] = {
      {"1", "Permesso Personale", 1, "1", "1", "P"},
      {"2", "Serv. Banca-Posta ", 2, "1", "0", "P"},
      {"3", "Servizi Vari      ", 3, "1", "0", "P"},
      {"4", "Permessi Legge 104", 4, "0", "0", "L"},
      {"5", "Assemblea Sindacal", 5, "1", "0", "A"},
      {"6", "Agg.to in Servizio", 6, "1", "0", "P"},
      {"7", "Sciopero Orario   ", 7, "1", "0", "S"},
      {"8", "Pausa Pasto       ", 8, "0", "1", "P"},
      {"SIDL", "Saldo Iniziale Debiti  di Lavoro", 0, "0", "1", "P"},
      {"SICL", "Saldo Iniziale Crediti di Lavoro", 0, "0", "0", "T"},
      {"OSP", "Ore Straordinario Pagate", 0, "0", "1", "P"},
  };
  for (const Codice& k : standard)
    inserisciCodice(c, "1", k.id, k.descrizione, k.tastiera, k.nota, k.recupero, k.tipo);
  inserisciCodice(c, "2", "1", "Permesso Breve Docenti", 11, "1", "1", "P");
  inserisciCodice(c, "2", "FORM", "Formazione in servizio", 0, "0", "0", "X");

  // Schedule modules: the two standard ones of the institute and of a primary school, and a
  // 35-hour module of the institute.
  struct Modulo {
    const char* sede;
    int id;
    const char* descrizione;
    const char* codifica;
  };
  static const Modulo moduli[] = {
      {"0001", 1, "Servizio 36 h su 6 gg.", "001nssssss2160"},
      {"0001", 2, "Servizio 36 h su 5 gg.", "001nsssssn2160"},
      {"0001", 3, "Servizio 35 h su 5 gg.", "001nsssssn2100"},
      {"0003", 1, "Servizio 36 h su 6 gg.", "001nssssss2160"},
  };
  for (const Modulo& m : moduli)
    c.inserisci("tb_peo_orariom",
                {{"fs_orariom_sc", m.sede},
                 {"fi_orariom_id", m.id},
                 {"fs_orariom_desc", QString::fromLatin1(m.descrizione).leftJustified(36) + m.codifica}});
}

}  // namespace voved::demo
