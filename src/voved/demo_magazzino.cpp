#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

struct Articolo {
  int id;
  const char* scuola;
  const char* codice;
  const char* descrizione;
  const char* dettaglio;   // nullptr: Null
  const char* ubicazione;  // nullptr: Null
  const char* categoria;
  int macro;    // -1: Null
  int settore;  // -1: Null
  const char* um;
  double iva;  // -1: Null
  const char* fornitore;
  double costo;
  double minima;      // -1: Null
  double massima;     // -1: Null
  int rivalutazione;  // -1: Null
  const char* marca;
  const char* tipo;
  const char* fattura;  // nullptr: Null
};

struct Movimento {
  int articolo;
  int annoDopo;      // 0 the demo's year, -1 the year before
  const char* data;  // "mm-dd", nullptr: Null
  const char* tipo;
  const char* carico;  // "E" load, "U" unload
  double quantita;
  double importo;
  double iva;  // -1: Null
};

QVariant opzionale(const char* testo) {
  return testo != nullptr ? QVariant(QString::fromUtf8(testo)) : QVariant();
}
QVariant numero(double valore) {
  return valore < 0 ? QVariant() : QVariant(valore);
}
QVariant intero(int valore) {
  return valore < 0 ? QVariant() : QVariant(valore);
}

}  // namespace

void generaMagazzino(Contesto& c) {
  Casuale x = c.flusso(70);
  const QString istituto = c.scuole.value(0);
  const QString plesso = c.scuole.value(4);
  const int anno = c.opzioni.annoScolastico;

  // Categories of both kinds; "ZZZ" of article 10 has none.
  const struct {
    const QString& scuola;
    const char* tipo;
    const char* id;
    const char* descrizione;
  } categorie[] = {
      {istituto, "N", "CAN", "Cancelleria"},
      {istituto, "N", "PUL", "Materiale di pulizia"},
      {istituto, "I", "INF", "Attrezzature informatiche"},
      {istituto, "I", "ARR", "Arredi"},
      {plesso, "N", "CAN", "Cancelleria del plesso"},
  };
  for (const auto& k : categorie)
    c.inserisci("tb_mag_cat", {{"fs_cat_sc", k.scuola},
                               {"fs_cat_tipo", k.tipo},
                               {"fs_cat_id", k.id},
                               {"fs_cat_desc", k.descrizione}});
  const struct {
    const QString& scuola;
    int id;
    const char* descrizione;
  } macro[] = {{istituto, 1, "Materiale di consumo"}, {istituto, 2, "Beni durevoli"}, {plesso, 1, "Consumo"}},
    settori[] = {{istituto, 1, "Carta e cancelleria"},
                 {istituto, 2, "Igiene e pulizia"},
                 {istituto, 3, "Elettronica"},
                 {plesso, 1, "Didattica"}};
  for (const auto& m : macro)
    c.inserisci("tb_mag_mac", {{"fs_mac_sc", m.scuola}, {"fi_mac_id", m.id}, {"fs_mac_desc", m.descrizione}});
  for (const auto& s : settori)
    c.inserisci("tb_mag_set", {{"fs_set_sc", s.scuola}, {"fi_set_id", s.id}, {"fs_set_desc", s.descrizione}});

  // Locations with the place "Sede" (in either case) and without one; a description holding "-".
  const struct {
    const QString& scuola;
    int id;
    const char* descrizione;
    const char* luogo;
  } ubicazioni[] = {
      {istituto, 1, "Magazzino centrale", "Sede"}, {istituto, 2, "Armadio segreteria", "Sede"},
      {istituto, 5, "Magazzino-A", nullptr},       {istituto, 7, "Laboratorio informatica", "Plesso"},
      {istituto, 12, "Archivio", "SEDE"},          {plesso, 1, "Aula docenti", nullptr},
  };
  for (const auto& u : ubicazioni)
    c.inserisci("tb_mag_rep", {{"fs_rep_sc", u.scuola},
                               {"fi_rep_id", u.id},
                               {"fs_rep_tipo", "4"},
                               {"fs_rep_desc", u.descrizione},
                               {"fs_rep_luogo", opzionale(u.luogo)},
                               {"fs_rep_stanzan", ""},
                               {"fs_rep_piano", "Ubicazione"},
                               {"fs_rep_annot", ""},
                               {"fi_rep_ricti_id", 0}});
  // The institute's counter; the seat has none.
  c.inserisci("tb_mag_seq", {{"fs_seq_sc", istituto}, {"fs_seq_id", "tb_mag_rep"}, {"fs_seq_next", 12}});

  // Location texts: an existing number, "007", a number without a location, "0", an existing
  // description, "Scaffale 3" twice, a leading number, blank and Null.
  static const Articolo articoli[] = {
      {1, "I", "CAN001", "Risme carta A4", "80 g/mq", "1", "CAN", 1, 1, "PZ", 22, "F00001", 3.5, 10, 100, -1,
       "Navigator", "N", "S"},
      {2, "I", "CAN002", "Penne a sfera blu", nullptr, "007", "CAN", 1, 1, "PZ", 22, "F00002", 0.45, 50, -1,
       -1, "Bic", "N", "S"},
      {3, "I", "PUL001", "Detergente pavimenti", "Flacone da 1 litro", "Magazzino centrale", "PUL", 1, 2,
       "LT", 22, nullptr, 2.8, 0, 200, -1, nullptr, "N", "S"},
      {4, "I", "PUL002", "Carta igienica", nullptr, "Scaffale 3", "PUL", 1, 2, "CF", 22, "F00003", 12, -1, 0,
       -1, nullptr, "N", "S"},
      {5, "I", "PUL003", "Sacchi per rifiuti", nullptr, "Scaffale 3", "PUL", 1, 2, "RT", 10, "F00003", 4, 5,
       20, -1, nullptr, "N", "S"},
      {6, "I", "INF001", "Notebook 15 pollici", "Processore i5, 16 GB", "7", "INF", 2, 3, "PZ", 22, "F00004",
       650, 0, -1, 3, "Lenovo", "I", nullptr},
      {7, "I", "INF002", "Videoproiettore", nullptr, "99", "INF", 2, 3, "PZ", 22, "F00004", 480, -1, -1, 3,
       "Epson", "I", "S"},
      {8, "I", "ARR001", "Sedia ergonomica", nullptr, "0", "ARR", 2, -1, "PZ", 22, nullptr, 85, -1, -1, -1,
       nullptr, "I", "N"},
      {9, "I", "ARR002", "Armadio metallico", nullptr, "   ", "ARR", 2, 0, "PZ", 22, nullptr, 120, -1, -1, -1,
       nullptr, "I", "S"},
      {10, "I", "CAN003", "Toner stampante", nullptr, nullptr, "ZZZ", 1, 1, "PZ", 22, "F00002", 45, 2, 10, -1,
       "Brother", "N", "S"},
      {11, "I", "CAN004", "Evidenziatori", nullptr, "Magazzino-A", "CAN", 0, 1, "PZ", -1, nullptr, 1.2, 0, 0,
       -1, nullptr, "N", "S"},
      {12, "I", "CAN005", "Cucitrice", nullptr, "12/B", "CAN", 1, 1, "PZ", 22, nullptr, 15, -1, -1, -1,
       nullptr, "N", "S"},
      {13, "I", "PUL004", "Guanti monouso", nullptr, "2", "PUL", 1, 2, "CF", 22, nullptr, 6, -1, -1, -1,
       nullptr, "N", "S"},
      {14, "P", "CAN001", "Quaderni a righe", nullptr, "1", "CAN", 1, 1, "PZ", 4, nullptr, 1.1, 10, -1, -1,
       nullptr, "N", "S"},
      {15, "P", "CAN002", "Matite HB", nullptr, "Armadio aula", "CAN", 1, 1, "PZ", 22, nullptr, 0.3, -1, -1,
       -1, nullptr, "N", "S"},
  };
  for (const Articolo& a : articoli) {
    QString barre;
    for (int i = 0; i < 13; ++i) barre += QChar(u'0' + x.intero(0, 9));
    c.inserisci("tb_mag_art", {{"fn_art_id", a.id},
                               {"fs_art_sc", *a.scuola == 'I' ? istituto : plesso},
                               {"fs_art_cod", a.codice},
                               {"fs_art_desc", a.descrizione},
                               {"fs_art_ultdesc", opzionale(a.dettaglio)},
                               {"fs_art_ubicaz", opzionale(a.ubicazione)},
                               {"fs_art_cat_id", a.categoria},
                               {"fi_art_mac_id", intero(a.macro)},
                               {"fi_art_set_id", intero(a.settore)},
                               {"fs_art_um", a.um},
                               {"fn_art_iva", numero(a.iva)},
                               {"fs_art_forult1_id", opzionale(a.fornitore)},
                               {"fn_art_costo_euro", a.costo},
                               {"fn_art_scmin", numero(a.minima)},
                               {"fn_art_scmax", numero(a.massima)},
                               {"fs_art_codbarre", a.id % 3 == 0 ? QVariant() : QVariant(barre)},
                               {"fi_art_tbriv_id", intero(a.rivalutazione)},
                               {"fs_art_marca", opzionale(a.marca)},
                               {"fs_art_tipo", a.tipo},
                               {"fs_art_f_fac", opzionale(a.fattura)}});
  }

  // Every type 0 to 10 and "R", loads and unloads, VAT 22, 0 and Null, Null dates, dates on the
  // bounds of the period 01/03 - 30/06 and in the year before.
  static const Movimento movimenti[] = {
      {1, 0, "01-10", "1", "E", 40, 3.5, 22},   {1, 0, "02-15", "2", "E", 100, 3.4, 22},
      {1, 0, "03-01", "1", "U", 30, 3.5, 22},   {1, 0, "05-20", "3", "U", 20, 3.5, 0},
      {1, 0, nullptr, "5", "E", 5, 3.5, -1},    {1, 0, "06-30", "R", "U", 10, 3.5, 22},
      {1, -1, "05-02", "2", "E", 200, 3.3, 22}, {1, -1, "06-01", "1", "U", 150, 3.3, 22},
      {2, 0, "01-10", "1", "E", 100, 0.45, 22}, {2, 0, "04-10", "0", "E", 10, 0.45, 22},
      {2, 0, "04-11", "0", "U", 10, 0.45, 22},  {2, 0, "09-02", "6", "U", 5, 0.45, 22},
      {3, 0, "01-10", "1", "E", 10, 2.8, 22},   {3, 0, "03-15", "1", "U", 10, 2.8, 22},
      {4, 0, "02-01", "2", "E", 20, 12, 22},    {4, 0, "07-01", "1", "U", 5, 12, 22},
      {5, 0, "02-01", "2", "E", 3, 4, -1},      {6, 0, "03-01", "4", "E", 2, 650, 0},
      {6, 0, "10-01", "4", "U", 1, 650, 0},     {7, 0, "03-01", "3", "E", 1, 480, 22},
      {7, 0, "11-04", "5", "U", 2, 480, 22},    {8, 0, "04-01", "7", "E", 4, 85, 22},
      {8, 0, "04-02", "8", "E", 2, 85, 22},     {8, 0, "04-03", "8", "U", 1, 85, 22},
      {8, 0, "04-04", "9", "U", 1, 85, 0},      {8, 0, "04-05", "10", "E", 1, 85, -1},
      {8, 0, "04-06", "10", "U", 1, 85, 22},    {8, 0, "04-07", "7", "U", 1, 85, 22},
      {9, 0, "01-15", "6", "E", 2, 120, 22},    {10, 0, "01-10", "1", "E", 6, 45, 22},
      {10, 0, "12-31", "2", "U", 1, 45, 22},    {11, -1, "12-31", "2", "E", 10, 1.2, 22},
      {11, 0, "06-15", "2", "E", 12, 1.2, 22},  {12, 0, "09-10", "2", "E", 2, 15, 22},
      {14, 0, "01-10", "1", "E", 50, 1.1, 4},   {14, 0, "05-02", "1", "U", 20, 1.1, 4},
      {15, 0, "02-12", "2", "E", 30, 0.3, 22},
  };
  int riga = 0;
  for (const Movimento& m : movimenti) {
    const Articolo& a = articoli[m.articolo - 1];
    const int annoMovimento = anno + m.annoDopo;
    QVariant data;
    if (m.data != nullptr)
      data = QDate::fromString(QString::number(annoMovimento) + QLatin1Char('-') + QLatin1String(m.data),
                               Qt::ISODate);
    c.inserisci("tb_mag_movdt", {{"fn_movdt_art_id", m.articolo},
                                 {"fs_movdt_anno", QString::number(annoMovimento)},
                                 {"fs_movdt_sc", *a.scuola == 'I' ? istituto : plesso},
                                 {"fi_movdt_id", ++riga},
                                 {"fd_movdt_data", data},
                                 {"fs_movdt_tipo", m.tipo},
                                 {"fs_movdt_carscar", m.carico},
                                 {"fn_movdt_qua", m.quantita},
                                 {"fn_movdt_imp", m.importo},
                                 {"fn_movdt_iva", numero(m.iva)}});
  }
}

}  // namespace voved::demo
