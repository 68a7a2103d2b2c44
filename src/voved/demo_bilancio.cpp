#include "voved/demo_aree.h"

namespace voved::demo {

void generaBilancio(Contesto& c) {
  // The institute's projects and activities; a few have ended, the reserve fund and the funds to
  // be planned have no end.
  struct Voce {
    const char* aggregato;
    int id;
    const char* denominazione;
    const char* descrizione;
    const char* fine;  // "mm-dd" of the end date, nullptr for none
    int anniDopo;      // the end's year after the first calendar year of the school year
  };
  static const Voce voci[] = {
      {"A", 1, "Funzionamento generale e decoro della Scuola", "Attività di funzionamento", nullptr, 0},
      {"A", 2, "Funzionamento amministrativo", "Attività amministrativa", nullptr, 0},
      {"A", 3, "Didattica", "Attività didattica", nullptr, 0},
      {"A", 5, "Visite, viaggi e programmi di studio all'estero", "Uscite didattiche", nullptr, 0},
      {"P", 1, "Progetto Lettura", "POF - Biblioteca e promozione della lettura", "06-30", 0},
      {"P", 2, "Sport di Classe", "PFE - Educazione fisica nella primaria", "06-30", 1},
      {"P", 3, "PON Competenze di base", "PFE - Fondi strutturali europei", "08-31", -1},
      {"P", 4, "Piano Nazionale Scuola Digitale", "PSD - Ambienti di apprendimento", "12-31", 0},
      {"P", 5, "Educazione alla legalità", "POF - Cittadinanza attiva", nullptr, 0},
      {"R", 98, "Fondo di riserva", "Fondo di riserva", nullptr, 0},
      {"Z", 101, "Disponibilità da programmare", "Disponibilità finanziaria da programmare", nullptr, 0},
  };
  const int anno = c.opzioni.annoScolastico;
  for (const Voce& v : voci) {
    QVariant fine;
    if (v.fine != nullptr)
      fine = QDate::fromString(QString::number(anno + v.anniDopo) + QLatin1Char('-') + QLatin1String(v.fine),
                               Qt::ISODate);
    c.inserisci("tb_cnt_prgatt", {{"fs_prgatt_sc", c.scuole.value(0)},
                                  {"fs_prgatt_aggr_id", v.aggregato},
                                  {"fi_prgatt_id", v.id},
                                  {"fs_prgatt_den", v.denominazione},
                                  {"fs_prgatt_desc", v.descrizione},
                                  {"fd_prgatt_end", fine}});
  }
}

}  // namespace voved::demo
