/*
 * Fills the warehouse and inventory tables of the demo with hand-picked rows for the special cases
 * and drawn rows for volume. The three generators share the context, through which they insert
 * rows and take their schools and year. They build on one another: the inventory items point to
 * articles written by the warehouse generator, and the maintenance generator reads the highest
 * item numbers and changes a parameter row left by the inventory one, so they have to run in the
 * order in which they are written. Small helpers turn nullptr and negative values into Null, which
 * lets the literal tables hold missing values.
 */
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <utility>

namespace voved::demo {

namespace {

// One row of the article table in generaMagazzino. The sentinels matter: nullptr and -1 become
// Null, while 0 is stored as a real zero, so a minimum stock of 0 and no minimum stock stay
// distinct.
struct Articolo {
  // Must equal the position in the array plus one, because the movements find their article as
  // articoli[articolo - 1].
  int id;
  // Only the first letter is looked at: 'I' means the institute, anything else the seat.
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

// One stock movement. The year is kept apart from the day so that the table follows the school
// year of the demo options.
struct Movimento {
  // The article id, counted from 1; it is also used to index the article array.
  int articolo;
  int annoDopo;      // 0 the demo's year, -1 the year before
  // With nullptr the date column is Null, but the year column is still filled from annoDopo. A day
  // such as "02-29" would give an invalid date in most years.
  const char* data;  // "mm-dd", nullptr: Null
  const char* tipo;
  const char* carico;  // "E" load, "U" unload
  // Positive for unloads too; the direction is carried only by carico.
  double quantita;
  double importo;
  double iva;  // -1: Null
};

// Decodes as UTF-8, so accented text in the literals survives. nullptr gives an invalid QVariant,
// which is bound as Null.
QVariant opzionale(const char* testo) {
  return testo != nullptr ? QVariant(QString::fromUtf8(testo)) : QVariant();
}
// Any negative value becomes Null, not just -1, so this helper cannot be used for a column that
// needs negative amounts. Zero passes through.
QVariant numero(double valore) {
  return valore < 0 ? QVariant() : QVariant(valore);
}
QVariant intero(int valore) {
  return valore < 0 ? QVariant() : QVariant(valore);
}

}  // namespace

// Writes the lookup tables first (categories, macro groups, sectors, locations), then the articles
// that name them, then the movements of the articles. Articles 6 to 9 are used again by
// generaInventario for the items of the institute and the seat, so their ids are part of what the
// two functions share.
void generaMagazzino(Contesto& c) {
  Casuale x = c.flusso(70);
  // value() returns an empty string when the list is shorter, where at() would fail; the rows
  // would then be written without a school code.
  const QString istituto = c.scuole.value(0);
  const QString plesso = c.scuole.value(4);
  const int anno = c.opzioni.annoScolastico;

  // Categories of both kinds; "ZZZ" of article 10 has none.
  const struct {
    // A reference to one of the two local strings above. The array must therefore not be made
    // static like the others, as it would outlive them.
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
  // The flag fs_cat_pg follows from the type: "S" for the "I" categories, Null for the "N" ones.
  for (const auto& k : categorie)
    c.inserisci("tb_mag_cat", {{"fs_cat_sc", k.scuola},
                               {"fs_cat_tipo", k.tipo},
                               {"fs_cat_id", k.id},
                               {"fs_cat_desc", k.descrizione},
                               {"fs_cat_pg", *k.tipo == 'I' ? QVariant(QStringLiteral("S")) : QVariant()}});
  // One unnamed type serves both arrays, macro and settori. Their ids start again from 1 in each
  // school, so a row is identified by school and id together.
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
    // The ids have gaps on purpose for the texts of the articles, and 12 is the highest of the
    // institute, the same value given to its tb_mag_rep counter below. A location with a higher id
    // means raising that counter as well.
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
  // The school letter and the sentinels are resolved here, one article at a time; the array itself
  // stays independent of the demo's schools.
  for (const Articolo& a : articoli) {
    QString barre;
    // Thirteen digits are drawn for each article, even for those with an id divisible by 3, which
    // store Null instead. The number of draws thus does not depend on which articles keep their
    // code.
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
  // A single numbering runs over all articles, schools and years, so the row number does not start
  // again with a new article.
  int riga = 0;
  // The quantities leave different balances. Article 3 loads and unloads 10 and ends at 0, article
  // 7 loads 1 and unloads 2 and ends at -1, article 13 has no movement at all, and article 1 has
  // 85 in the demo's year (145 in, 60 out) besides 50 from the year before.
  for (const Movimento& m : movimenti) {
    const Articolo& a = articoli[m.articolo - 1];
    // With the demo at 2024, a movement with annoDopo -1 and "05-02" is dated 2023-05-02 and
    // stored under the year 2023.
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

// Prepares parameters, categories, locations, articles and suppliers, then draws the items of six
// inventories. An unloaded item has two rows with the same number, "E" for the load and "U" for
// the unload. It relies on articles 6 to 9 of generaMagazzino; its own ids, 16, 601 to 606, 701
// and 702, keep clear of the warehouse's 1 to 15.
void generaInventario(Contesto& c) {
  Casuale x = c.flusso(71);
  const int anno = c.opzioni.annoScolastico;
  const QString istituto = c.scuole.value(0);
  const QString seconda = c.scuole.value(1);
  const QString terza = c.scuole.value(2);
  const QString plesso = c.scuole.value(4);

  // The inventories of each school for the demo's year and the year before: the current one is
  // the first at the institute, the second at the second school, none at the third.
  const struct {
    const QString& scuola;
    int anno;
    // The names of inventories 01, 02 and 03; nullptr leaves the column Null.
    const char* nomi[3];
    const char* quale;
    const char* rivalutazione;  // "yyyy-mm-dd", nullptr: Null
  } parametri[] = {
      {istituto, anno, {"Beni mobili", "Beni di valore storico", "Biblioteca"}, "1", "2023-12-31"},
      {istituto, anno - 1, {"Beni mobili (anno prec.)", "Beni di valore storico", nullptr}, "1", nullptr},
      {seconda, anno, {"Arredi e attrezzature", "Laboratori", nullptr}, "2", "2022-12-31"},
      {seconda, anno - 1, {"Arredi e attrezzature", nullptr, nullptr}, "1", nullptr},
      {terza, anno, {"Inventario unico", nullptr, nullptr}, "0", nullptr},
      {plesso, anno, {"Beni del plesso", nullptr, nullptr}, "1", nullptr},
  };
  // The row is built as a list, since its columns fs_parm_inv_01 to fs_parm_inv_10 are numbered
  // and their names are made in the loop.
  for (const auto& p : parametri) {
    QList<QPair<QString, QVariant>> riga = {{"fs_parm_sc", p.scuola},
                                            {"fs_parm_anno", QString::number(p.anno)}};
    // All ten columns are written although only three names exist. The test k <= 3 has to come
    // first: it stops nomi[k - 1] from being read past the end of the array for k from 4 to 10.
    for (int k = 1; k <= 10; ++k)
      riga << qMakePair(
          QStringLiteral("fs_parm_inv_%1").arg(k, 2, 10, QLatin1Char('0')),
          k <= 3 && p.nomi[k - 1] != nullptr ? QVariant(QString::fromUtf8(p.nomi[k - 1])) : QVariant());
    riga << qMakePair(QStringLiteral("fs_parm_inv_quale"), QVariant(QString::fromLatin1(p.quale)));
    riga << qMakePair(QStringLiteral("fd_parm_riv_data"),
                      p.rivalutazione != nullptr
                          ? QVariant(QDate::fromString(QString::fromLatin1(p.rivalutazione), Qt::ISODate))
                          : QVariant());
    c.inserisci("tb_mag_parm", riga);
  }

  // The second school's own tables: categories "1" and "10" (one must not sum under the other),
  // one of another page flag and one of consumables, both left out of the list; locations in two
  // places, ids under 10 and over 99; articles, one without a category.
  const struct {
    const char* tipo;
    const char* id;
    const char* descrizione;
    const char* pg;
  } categorie[] = {{"I", "1", "Mobili e arredi", "S"},
                   {"I", "10", "Macchine d'ufficio", "S"},
                   {"I", "2", "Materiale informatico", "S"},
                   {"I", "3", "Beni non in elenco", "N"},
                   {"N", "4", "Consumo", "S"}};
  for (const auto& k : categorie)
    c.inserisci("tb_mag_cat", {{"fs_cat_sc", seconda},
                               {"fs_cat_tipo", k.tipo},
                               {"fs_cat_id", k.id},
                               {"fs_cat_desc", k.descrizione},
                               {"fs_cat_pg", k.pg}});
  const struct {
    int id;
    const char* descrizione;
    const char* luogo;
  } ubicazioni[] = {{3, "Presidenza", "Sede centrale"},
                    {8, "Laboratorio", nullptr},
                    {120, "Palestra", "Succursale"},
                    {245, "Aula magna", "SEDE CENTRALE"}};
  for (const auto& u : ubicazioni)
    c.inserisci("tb_mag_rep", {{"fs_rep_sc", seconda},
                               {"fi_rep_id", u.id},
                               {"fs_rep_tipo", "4"},
                               {"fs_rep_desc", u.descrizione},
                               {"fs_rep_luogo", opzionale(u.luogo)},
                               {"fs_rep_stanzan", ""},
                               {"fs_rep_piano", "Ubicazione"},
                               {"fs_rep_annot", ""},
                               {"fi_rep_ricti_id", 0}});
  const struct {
    // The id also makes the article code, so 601 becomes "INV601".
    int id;
    const char* descrizione;
    const char* categoria;
  } articoli[] = {{601, "Scrivania", "1"},         {602, "Armadio", "1"}, {603, "Fotocopiatrice", "10"},
                  {604, "Personal computer", "2"}, {605, "Lavagna", ""},  {606, "Stampante", "10"}};
  // These articles have type "I" and a cost of 0; the value of the goods is held by the items,
  // each with its own amount.
  for (const auto& a : articoli)
    c.inserisci("tb_mag_art", {{"fn_art_id", a.id},
                               {"fs_art_sc", seconda},
                               {"fs_art_cod", QStringLiteral("INV%1").arg(a.id)},
                               {"fs_art_desc", a.descrizione},
                               {"fs_art_cat_id", a.categoria},
                               {"fs_art_um", "PZ"},
                               {"fn_art_iva", 22},
                               {"fn_art_costo_euro", 0},
                               {"fs_art_tipo", "I"}});
  // A supplier with its tax code, one with only its VAT number, one with neither.
  const struct {
    const char* id;
    const char* ragione;
    const char* codiceFiscale;
    const char* partitaIva;
  } fornitori[] = {{"IN0001", "Arredi Scolastici Umbri s.r.l.", "02345670548", "02345670548"},
                   {"IN0002", "Informatica Perugina s.n.c.", nullptr, "01987650544"},
                   {"IN0003", "Forniture Ufficio Centro Italia", nullptr, nullptr}};
  for (const auto& f : fornitori)
    c.inserisci("tb_mag_fornit", {{"fs_fornit_id", f.id},
                                  {"fs_fornit_tipo", "C"},
                                  {"fs_fornit_ragsoc", f.ragione},
                                  {"fs_fornit_codfis", opzionale(f.codiceFiscale)},
                                  {"fs_fornit_piva", opzionale(f.partitaIva)}});

  // The inventory categories of the third school and of the seat, and the articles of the goods
  // that no warehouse article fits, among the third school's (the seat's own warehouse keeps
  // consumables only): its furniture and equipment, the seat's piano.
  const struct {
    const QString& scuola;
    const char* id;
    const char* descrizione;
  } categorieBeni[] = {{terza, "ARR", "Arredi"},
                       {terza, "INF", "Attrezzature informatiche"},
                       {plesso, "ARR", "Arredi del plesso"},
                       {plesso, "INF", "Attrezzature informatiche del plesso"}};
  for (const auto& k : categorieBeni)
    c.inserisci("tb_mag_cat", {{"fs_cat_sc", k.scuola},
                               {"fs_cat_tipo", "I"},
                               {"fs_cat_id", k.id},
                               {"fs_cat_desc", k.descrizione},
                               {"fs_cat_pg", "S"}});
  const struct {
    const QString& scuola;
    // Article 16 is the one the seat's inventory names as articoloPrimo, though it is stored under
    // the third school. 701 and 702 are the only candidates for the items of the third school.
    int id;
    const char* descrizione;
    const char* categoria;
  } articoliBeni[] = {{terza, 701, "Arredo scolastico", "ARR"},
                      {terza, 702, "Attrezzatura informatica", "INF"},
                      {terza, 16, "Pianoforte", "ARR"}};
  for (const auto& a : articoliBeni)
    c.inserisci("tb_mag_art", {{"fn_art_id", a.id},
                               {"fs_art_sc", a.scuola},
                               {"fs_art_cod", QStringLiteral("INV%1").arg(a.id)},
                               {"fs_art_desc", a.descrizione},
                               {"fs_art_cat_id", a.categoria},
                               {"fs_art_um", "PZ"},
                               {"fn_art_iva", 22},
                               {"fn_art_costo_euro", 0},
                               {"fs_art_tipo", "I"}});
  // The items, each linked to an inventory article in the category of what it is: furniture or
  // equipment. The institute and the seat use the warehouse's inventoriable articles, the other
  // schools their own.
  const struct {
    // Describes one inventory and what its items may draw. The candidate lists must not be empty,
    // because an index between 0 and size - 1 is drawn from each.
    const QString& scuola;
    const char* quale;
    // The number of items, not the highest number: gaps and items that take several numbers push
    // the numbering further.
    int quanti;
    QList<int> arredi;
    QList<int> attrezzature;
    // Holds valid locations, Null, and a number with no location among those written here: 40 for
    // the institute and 77 for the second school.
    QList<QVariant> ubicazioni;
    const char* primo = nullptr;  // the description of the first item, which stays loaded
    // Replaces the drawn article of the first item; 0 means that the draw stands.
    int articoloPrimo = 0;
  } inventari[] = {
      {istituto, "01", 84, {8, 9}, {6, 7}, {1, 2, 5, 7, 12, 40, QVariant()}},
      {istituto, "02", 72, {8, 9}, {6}, {1, 7, 12, QVariant()}},
      {seconda, "01", 30, {601, 602}, {603, 604, 606}, {3, 8, 120, 245, 77, QVariant()}},
      {seconda, "02", 8, {601, 602}, {603, 604, 606}, {8, 120}},
      {terza, "01", 5, {701}, {702}, {QVariant()}},
      {plesso, "01", 12, {8, 9}, {6, 7}, {1, QVariant()}, "Pianoforte verticale", 16},
  };
  // What each description is: furniture (false) or equipment (true).
  static const std::pair<const char*, bool> dettagli[] = {{"Banco", false},
                                                          {"Sedia", false},
                                                          {"Cattedra", false},
                                                          {"Armadio a due ante", false},
                                                          {"Computer portatile", true},
                                                          {"Monitor 24 pollici", true},
                                                          {"Scaffale metallico", false},
                                                          {"Lavagna interattiva", true},
                                                          {"Stampante laser", true},
                                                          {"Proiettore", true}};
  static const char* const cause[] = {"10", "20", "52", "54", "99"};
  // "ZZ9999" has no row among the suppliers above, so some items refer to a supplier that cannot
  // be looked up there. The draw below runs from 0 to 4 and must follow the size of this array, as
  // must the one for cause.
  static const char* const fornitoriItem[] = {"IN0001", "IN0002", "IN0003", "ZZ9999", ""};
  for (const auto& inv : inventari) {
    // Each inventory starts its own numbering, so the same number can occur in several inventories
    // of a school.
    int numero = 0;
    for (int k = 0; k < inv.quanti; ++k) {
      // Moves on by one, and in about a tenth of the cases leaves a gap of one to three numbers:
      // after 12, a drawn gap of 2 gives 15.
      numero += 1 + (x.probabilita(0.1) ? x.intero(1, 3) : 0);
      const int annoCarico = x.intero(1995, anno);
      // The date stays within the year drawn just before, so the load year written in the row
      // agrees with it unless that column is blanked on purpose.
      const QDate data = x.data(QDate(annoCarico, 1, 1), QDate(annoCarico, 12, 31));
      // Up to the end of 2001 the amount is in lire, in whole thousands from 50,000 to 6,000,000;
      // from 2002 it is in euros with cents, from 20.00 to 2,500.00. The row keeps no currency, so
      // only the date tells the two apart.
      const bool lire = data <= QDate(2001, 12, 31);
      const double importo = lire ? x.intero(50, 6000) * 1000.0 : x.intero(2000, 250000) / 100.0;
      // Ten equal chances: 0 gives Null, 1 a rate of zero, 2 to 4 a rate of 20, and 5 to 9 a rate
      // of 22. Null and zero are kept as separate cases.
      const int variaIva = x.intero(0, 9);
      const QVariant iva = variaIva == 0   ? QVariant()
                           : variaIva == 1 ? QVariant(0)
                           : variaIva < 5  ? QVariant(20)
                                           : QVariant(22);
      int stato = x.intero(0, 9);  // 0-1 unloaded, 2 passed on, else loaded
      // Set after the draw, not in place of it, so the draws that follow are the same whether or
      // not the inventory has a fixed first item.
      if (k == 0 && inv.primo != nullptr) stato = 9;
      const bool scaricato = stato <= 1;
      const bool passato = stato == 2;
      // Additional numbers taken by the item, none in most cases. They go into fn_inv_numa as the
      // last number: an item at 15 with 3 more ends at 18.
      const int numeri = x.probabilita(0.12) ? x.intero(1, 6) : 0;
      const int riv = x.intero(0, 3);
      // The entry gives both the text and the kind, and the kind chooses the list of articles
      // below. That keeps a "Monitor" from being linked to a furniture article. The bound 9 must
      // follow the size of dettagli.
      const auto& [dettaglio, attrezzatura] = dettagli[x.intero(0, 9)];
      QString descrizione = QString::fromUtf8(dettaglio);
      const QList<int>& candidati = attrezzatura ? inv.attrezzature : inv.arredi;
      if (k == 0 && inv.primo != nullptr) descrizione = QString::fromUtf8(inv.primo);
      // The passage to the other inventory is recorded only in the description: item 27 gets the
      // text with N.ro:527. It is appended after the fixed first description is set, although that
      // item is never a passed one.
      if (passato) descrizione += QStringLiteral(" -Passato a Inv.02 con N.ro:%1").arg(500 + numero);
      const char* causa = x.probabilita(0.15) ? nullptr : cause[x.intero(0, 4)];
      const char* fornitore = fornitoriItem[x.intero(0, 4)];
      // A braced list is evaluated from left to right, so the draws inside it happen in the order
      // of the columns. Moving a column that draws changes the values of the later ones.
      QList<QPair<QString, QVariant>> riga = {
          {"fs_inv_sc", inv.scuola},
          {"fs_inv_quale", inv.quale},
          {"fn_inv_num", numero},
          {"fs_inv_carscar", "E"},
          {"fn_inv_numa", numeri > 0 ? QVariant(numero + numeri) : QVariant()},
          {"fs_inv_sc_sn", scaricato || passato ? "S" : "N"},
          {"fd_inv_data", data},
          {"fs_inv_car_anno", x.probabilita(0.1) ? QStringLiteral("    ") : QString::number(annoCarico)},
          {"fi_inv_car_num", x.probabilita(0.1) ? QVariant() : QVariant(x.intero(1, 300))},
          {"fs_inv_nprec", x.probabilita(0.3) ? QVariant(QString::number(x.intero(1, 900))) : QVariant()},
          {"fs_inv_desc", descrizione},
          {"fi_inv_rep_id", inv.ubicazioni.at(x.intero(0, int(inv.ubicazioni.size()) - 1))},
          {"fs_inv_annota",
           x.probabilita(0.4) ? QVariant(QStringLiteral("Nota %1").arg(numero)) : QVariant()},
          {"fn_inv_art_id", [&] {
             // The article is drawn even when articoloPrimo replaces it, which again leaves the
             // sequence of draws unchanged.
             const int articolo = candidati.at(x.intero(0, int(candidati.size()) - 1));
             return k == 0 && inv.articoloPrimo != 0 ? inv.articoloPrimo : articolo;
           }()},
          {"fn_inv_iva", iva},
          {"fs_inv_fornit_id", *fornitore ? QVariant(QString::fromLatin1(fornitore)) : QVariant()},
          {"fs_inv_caus_cod", causa != nullptr ? QVariant(QString::fromLatin1(causa)) : QVariant()},
          {"fi_inv_tbriv_id", riv},
          {"fs_inv_cond", x.probabilita(0.8) ? "B" : "D"},
          {"fn_inv_qua", x.intero(1, 4)},
          {"fn_inv_imp", importo},
          {"fn_inv_valatt", riv > 0 ? QVariant(importo * 0.8) : QVariant(importo)},
          {"fs_inv_sc_mot", QVariant()}};
      // An item of several numbers takes them all: the next item starts after its last.
      numero += numeri;
      // Some unload rows lack their load row, as after a partial import.
      const bool senzaCarico = scaricato && x.probabilita(0.1);
      // An item without its load row still goes on to the unload below, so its number exists with
      // "U" only.
      if (!senzaCarico) c.inserisci("tb_mag_inv", riga);
      // Passed items end here too: they are marked "S" in fs_inv_sc_sn like the unloaded ones but
      // have no "U" row.
      if (!scaricato) continue;
      // The unload row of the same number: its own date, motive and reason.
      const QDate scarico = x.data(data, QDate(anno, 12, 31));
      static const char* const motivi[] = {"Fuori uso", "Furto", "Obsoleto"};
      const char* causaScarico = x.probabilita(0.2) ? nullptr : cause[x.intero(0, 4)];
      // Turns the load row into the unload row in place. The bindings refer to the pairs of the
      // list, so the assignments change it, and the columns not named here keep their load values,
      // number and article among them. This must come after the load row is inserted, or that row
      // would be lost.
      for (auto& [colonna, valore] : riga) {
        if (colonna == QLatin1String("fs_inv_carscar"))
          valore = QStringLiteral("U");
        else if (colonna == QLatin1String("fd_inv_data"))
          valore = scarico;
        else if (colonna == QLatin1String("fs_inv_sc_mot"))
          valore = QString::fromUtf8(motivi[x.intero(0, 2)]);
        else if (colonna == QLatin1String("fs_inv_caus_cod"))
          valore = causaScarico != nullptr ? QVariant(QString::fromLatin1(causaScarico)) : QVariant();
      }
      c.inserisci("tb_mag_inv", riga);
    }
  }
}

// Adds the cases for moving, renumbering and counting items. It starts from what generaInventario
// has left: the numbers of the items, the parameter row of the third school and its article 701.
void generaManutenzioneInventario(Contesto& c) {
  // With the option off, the inventory counters at the end are not written either.
  if (!c.opzioni.manutenzioneInventario) return;
  Casuale x = c.flusso(72);
  const int anno = c.opzioni.annoScolastico;
  const QString istituto = c.scuole.value(0);
  const QString seconda = c.scuole.value(1);
  const QString terza = c.scuole.value(2);
  const QString plesso = c.scuole.value(4);
  // Looks at load and unload rows alike. MAX over no rows returns one row with Null, so an
  // inventory without items gives 0 instead of an error.
  const auto massimo = [&c](const QString& scuola, const char* quale) {
    auto rs = c.connessione.query(
        QStringLiteral("SELECT MAX(fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ?"),
        {scuola, QString::fromLatin1(quale)});
    return rs.eof() || rs.value(0).isNull() ? 0 : rs.value(0).toInt();
  };

  // The second school's articles that an item carried elsewhere must find or copy: without a code,
  // with the text "NULL" as its code, of another type than "I", of a category of two characters.
  c.inserisci("tb_mag_cat", {{"fs_cat_sc", seconda},
                             {"fs_cat_tipo", "I"},
                             {"fs_cat_id", "12"},
                             {"fs_cat_desc", "Strumenti musicali"},
                             {"fs_cat_pg", "S"}});
  // The ids go on from the 606 of generaInventario. The highest, 610, is repeated in the article
  // counter below and has to move with it.
  const struct {
    int id;
    // nullptr and the text "NULL" are two different cases: the first is stored as a Null column,
    // the second as four letters.
    const char* codice;  // nullptr: Null
    const char* descrizione;
    const char* categoria;
    const char* tipo;
  } articoli[] = {{607, nullptr, "Banco biposto", "1", "I"},
                  {608, "NULL", "Sedia impilabile", "1", "I"},
                  {609, "CON609", "Toner per stampante", "10", "C"},
                  {610, "INV610", "Pianoforte digitale", "12", "I"}};
  for (const auto& a : articoli)
    c.inserisci("tb_mag_art", {{"fn_art_id", a.id},
                               {"fs_art_sc", seconda},
                               {"fs_art_cod", opzionale(a.codice)},
                               {"fs_art_desc", a.descrizione},
                               {"fs_art_cat_id", a.categoria},
                               {"fs_art_um", "PZ"},
                               {"fn_art_iva", 22},
                               {"fn_art_costo_euro", 0},
                               {"fs_art_tipo", a.tipo}});

  // Their items in inventory 02 of the second school, after its numbers.
  const QString lunga = QStringLiteral(
      "Armadio metallico a quattro ante con serratura, ripiani regolabili, "
      "zoccolo e cassetti per la conservazione dei registri");
  // Date, amount and location are QVariants so that one item at a time can lack each of them. The
  // last item has a description padded with dots to 130 characters, a date before 2002 and an
  // amount in lire.
  const struct {
    int articolo;
    int quantita;
    QVariant data;
    QVariant importo;
    QString descrizione;
    QVariant ubicazione;
  } beni[] = {
      {607, 3, QDate(2010, 9, 1), 450.0, QStringLiteral("Banchi biposto dell'aula 4"), 3},
      {608, 1, QVariant(), 35.5, QStringLiteral("Sedia senza data di carico"), 8},
      {609, 1, QDate(2019, 2, 14), QVariant(), QStringLiteral("Toner senza importo (\u00e8 in prova)"), 120},
      {610, 1, QDate(2021, 5, 20), 123456789.5, QStringLiteral("Pianoforte|digitale dell'aula di musica"),
       245},
      {607, 1, QDate(1999, 6, 15), 1936270.0, lunga.leftJustified(130, QLatin1Char('.')), QVariant()},
  };
  // Read before the loop, which then counts on by itself without asking the table again.
  int numero = massimo(seconda, "02");
  for (const auto& b : beni) {
    numero += 1 + x.intero(0, 1);
    // Null follows Null. Without the check an invalid date would give year 0, and the column would
    // hold "0".
    const QVariant annoCarico =
        b.data.isNull() ? QVariant() : QVariant(QString::number(b.data.toDate().year()));
    // fn_inv_numa is filled for single items too, where it equals the first number. Three desks
    // starting at 41 get 43.
    c.inserisci("tb_mag_inv", {{"fs_inv_sc", seconda},
                               {"fs_inv_quale", "02"},
                               {"fn_inv_num", numero},
                               {"fs_inv_carscar", "E"},
                               {"fn_inv_numa", numero + b.quantita - 1},
                               {"fs_inv_sc_sn", "N"},
                               {"fd_inv_data", b.data},
                               {"fs_inv_car_anno", annoCarico},
                               {"fs_inv_desc", b.descrizione},
                               {"fi_inv_rep_id", b.ubicazione},
                               {"fn_inv_art_id", b.articolo},
                               {"fn_inv_iva", 22},
                               {"fi_inv_tbriv_id", 0},
                               {"fs_inv_cond", "B"},
                               {"fn_inv_qua", b.quantita},
                               {"fn_inv_imp", b.importo},
                               {"fn_inv_valatt", b.importo}});
    // Moves to the last number the item takes, so after the desks at 41 to 43 the next item starts
    // at 44 or 45.
    numero += b.quantita - 1;
  }

  // The third school's targets: inventory 02 empty, inventory 03 holding a load row and an unload
  // row at the first numbers that a new inventory from counter 0 gives.
  c.connessione.execute(QStringLiteral("UPDATE tb_mag_parm SET fs_parm_inv_02 = ?, fs_parm_inv_03 = ? WHERE "
                                       "fs_parm_sc = ? AND fs_parm_anno = ?"),
                        {QStringLiteral("Inventario di destinazione"), QStringLiteral("Inventario ricevuto"),
                         terza, QString::number(anno)});
  // The two rows are separate items, the load at number 1 and the unload at number 2, not the two
  // halves of one. The unload therefore has no load row of its own.
  for (const char* carico : {"E", "U"})
    c.inserisci("tb_mag_inv", {{"fs_inv_sc", terza},
                               {"fs_inv_quale", "03"},
                               {"fn_inv_num", *carico == 'E' ? 1 : 2},
                               {"fs_inv_carscar", carico},
                               {"fn_inv_numa", *carico == 'E' ? 1 : 2},
                               {"fs_inv_sc_sn", *carico == 'E' ? "N" : "S"},
                               {"fd_inv_data", QDate(anno, 10, 1)},
                               {"fs_inv_car_anno", QString::number(anno)},
                               {"fs_inv_desc", *carico == 'E' ? "Lavagna ricevuta" : "Lavagna scaricata"},
                               {"fn_inv_art_id", 701},
                               {"fs_inv_cond", "B"},
                               {"fn_inv_qua", 1},
                               {"fn_inv_imp", 80.0},
                               {"fn_inv_valatt", 80.0}});

  // The counters: the institute's inventory 01 at its highest number, none for its inventory 02;
  // the second school's inventory 01 below its highest number and its article and location
  // counters; the seat's inventory 01 stored with a blank in front.
  const struct {
    // Refers to the local strings of this function, so the array cannot be static.
    const QString& scuola;
    const char* id;
    // A QVariant because most counters are numbers while the seat's is the text " 12", whose
    // leading blank an integer would lose. The calls to massimo run when the array is built: a
    // highest number of 38 in the second school gives a counter of 28.
    QVariant numero;
  } contatori[] = {{istituto, "tb_mag_inv_01", massimo(istituto, "01")},
                   {seconda, "tb_mag_inv_01", massimo(seconda, "01") - 10},
                   {seconda, "tb_mag_art", 610},
                   {seconda, "tb_mag_rep", 245},
                   {plesso, "tb_mag_inv_01", QStringLiteral(" 12")}};
  for (const auto& k : contatori) {
    // The id also supplies the description of the inventory counters: the last two characters of
    // "tb_mag_inv_01" make "Inventario 01", which holds only while inventory numbers have two
    // digits.
    const QString id = QString::fromLatin1(k.id);
    c.inserisci("tb_mag_seq", {{"fs_seq_sc", k.scuola},
                               {"fs_seq_id", id},
                               {"fs_seq_next", k.numero},
                               {"fs_seq_user", "Administrator"},
                               {"fs_seq_desc", id.startsWith(QLatin1String("tb_mag_inv"))
                                                   ? QStringLiteral("Inventario ") + id.right(2)
                                                   : QStringLiteral("Articoli")}});
  }
}

}  // namespace voved::demo
