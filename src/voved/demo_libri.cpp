/*
 * Seeds the demo's textbook data: subjects, authors, publishers, books and the adoptions that tie
 * books to classes for the previous and the current school year. A single function does it all,
 * drawing on constant tables that refer to one another by position. Order matters: the classes are
 * renamed in the database and in the shared context's class list before the adoptions are written,
 * because the adoptions store the new class ids. One seat gets a varied set of adoptions with
 * random prices; two other schools get a short fixed list.
 */
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <utility>

namespace voved::demo {

namespace {

// Holds pointers to string literals, so the tables and the subject lists built from it copy no
// text and own nothing.
struct Materia_Libri {
  const char* id;
  const char* descrizione;
};
// The subjects of the lower secondary school's adoptions, as the AIE files name them; only religion
// carries the religion mark.
const Materia_Libri kMaterieLibri[] = {
    {"MMITA", "ITALIANO"},        {"MMSTO", "STORIA"},          {"MMGEO", "GEOGRAFIA"},
    {"MMMAT", "MATEMATICA"},      {"MMSCI", "SCIENZE"},         {"MMING", "LINGUA INGLESE"},
    {"MMSPA", "LINGUA SPAGNOLA"}, {"MMTEC", "TECNOLOGIA"},      {"MMART", "ARTE E IMMAGINE"},
    {"MMMUS", "MUSICA"},          {"MMMOT", "SCIENZE MOTORIE"}, {"MMREL", "RELIGIONE"}};

// Runs parallel to kNomiAutori: both have sixteen entries, and the loop over this array's size
// reads the first name at the same index. Add or remove entries in both together.
const char* const kCognomiAutori[] = {"MANZONI", "BIANCHI", "FERRARI", "ESPOSITO", "ROMANO", "COLOMBO",
                                      "RICCI",   "MARINO",  "GRECO",   "BRUNO",    "GALLO",  "CONTI",
                                      "DE LUCA", "COSTA",   "FONTANA", "D ANGELO"};
// A nullptr here is stored as a null first name, not as an empty string, so the demo has authors
// known by surname alone.
const char* const kNomiAutori[] = {"ALESSANDRO", nullptr,  "GIULIA",    "MARCO", nullptr, "ANNA",
                                   "PAOLO",      "LUCIA",  "FRANCESCO", "ELENA", nullptr, "SARA",
                                   "LUCA",       "CHIARA", "DAVIDE",    "MARIA"};
// A publisher's id is its position here plus one, and the books reach it through a remainder on
// the array's size, so entries can be added without touching the books.
const char* const kEditori[] = {"ZANICHELLI", "MONDADORI EDUCATION",     "PEARSON", "DEA SCUOLA",
                                "LOESCHER",   "OXFORD UNIVERSITY PRESS", "SEI"};
// The position counts: a book's id is its index plus one, and index 13 must stay the religion
// title because the adoption loop picks it by that number. kMateriaTitolo needs one entry per
// title, each an index into kMaterieLibri; title 13 maps to 11, which is MMREL.
const char* const kTitoli[] = {"IL NUOVO LIBRO DI ITALIANO",
                               "PAROLE E TESTI",
                               "STORIA IN CORSO",
                               "GEOGRAFIA OGGI",
                               "MATEMATICA IN AZIONE",
                               "NUMERI E FIGURE",
                               "SCIENZE PER TUTTI",
                               "ENGLISH PLUS",
                               "PASO A PASO",
                               "TECNOLOGIA E DISEGNO",
                               "L ARTE INTORNO A NOI",
                               "MUSICA INSIEME",
                               "PIU MOVIMENTO",
                               "IL CAMMINO DELLE RELIGIONI",
                               "ANTOLOGIA L ALBERO",
                               "GRAMMATICA VIVA",
                               "ATLANTE STORICO",
                               "LABORATORIO DI SCIENZE",
                               "GRAMMAR FILE",
                               "ATLANTE GEOGRAFICO",
                               "EPICA E MITO",
                               "FISICA E CHIMICA",
                               "READING CORNER",
                               "EDUCAZIONE CIVICA"};
// The subject of each title above.
const int kMateriaTitolo[] = {0, 0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 1, 4, 5, 2, 0, 4, 5, 1};

// Five prices, a length that is written out where they are used, as "% 5" and as the draw from 0
// to 4. Changing the number of entries means changing those places too.
const double kPrezzi[] = {12.50, 18.90, 22.00, 9.80, 15.30};

}  // namespace

// Needs c.classi and the class, curriculum and teacher rows to be in place already, since it
// renames them rather than creating them. It leaves the new ids in c.classi for whatever reads the
// context afterwards.
void generaLibriTesto(Contesto& c) {
  // With the option off nothing is touched, so the classes also keep their earlier ids.
  if (!c.opzioni.libriTesto) return;
  // The stream is used only for the adoption prices of the seat below; everything else follows
  // from positions in the tables.
  Casuale x = c.flusso(500);
  platform::db::Connessione& db = c.connessione;
  const QString sede = QStringLiteral("0005");
  const int anni[] = {c.opzioni.annoScolastico - 1, c.opzioni.annoScolastico};

  for (const Materia_Libri& m : kMaterieLibri)
    c.inserisci("tb_alu_mat",
                {{"fs_mat_id", m.id},
                 {"fs_mat_desc", m.descrizione},
                 {"fs_mat_flg_ce", "1"},
                 {"fs_mat_flg_tm", QString::fromLatin1(m.id) == QLatin1String("MMREL") ? "1" : "0"}});

  // The seat's classes take the ids the adoptions and the vouchers know: course, section, year of
  // course ("MM01A1"), in the classes, the curricula and the teachers' subjects.
  for (Classe& k : c.classi) {
    // Classes of other seats or years keep their ids; the same filter guards the adoption loop
    // further down, so adoptions go only to classes renamed here.
    if (k.sede != sede || (k.anno != anni[0] && k.anno != anni[1])) continue;
    // Course "MM01", section A and year of course 1 give "MM01A1". The school year is not part of
    // the id, so the updates below also match on it to keep the two years apart.
    const QString nuovo = k.corso + k.sezione + QString::number(k.annoCorso);
    const QString anno = QString::number(k.anno);
    db.execute(QStringLiteral(
                   "UPDATE tb_alu_classi SET fs_classi_id = ? WHERE fs_classi_sc_id = ? AND fs_classi_as = ? "
                   "AND fs_classi_id = ?"),
               {nuovo, sede, anno, k.id});
    // The pupils' curricula refer to the class by id, so they must follow the rename or they would
    // point at a class that no longer exists under that name.
    db.execute(
        QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cla_id = ? WHERE fs_sit_sc_id = ? AND fs_sit_as = ? AND "
                       "fs_sit_cla_id = ?"),
        {nuovo, sede, anno, k.id});
    db.execute(QStringLiteral(
                   "UPDATE tb_alu_am_dt SET fs_am_dt_cla_id = ? WHERE fs_am_dt_sc_id = ? AND fs_am_dt_as = ? "
                   "AND fs_am_dt_cla_id = ?"),
               {nuovo, sede, anno, k.id});
    // Comes last because the three updates above look for the old id in k.id; from here on the
    // adoption loop reads the new one.
    k.id = nuovo;
  }
  // The seat's exemptions from religion name the adoptions' religion subject.
  for (const char* colonna : {"fs_sit_eso_01_id", "fs_sit_eso_02_id", "fs_sit_eso_03_id"})
    db.execute(
        QStringLiteral(
            "UPDATE tb_alu_sit SET %1 = 'MMREL' WHERE %1 = 'REL' AND fs_sit_sc_id = ? AND fs_sit_as IN "
            "(?, ?)")
            .arg(QString::fromLatin1(colonna)),
        {sede, QString::number(anni[0]), QString::number(anni[1])});

  // Authors and publishers, shared by every school; ids with gaps, the counters behind the highest.
  const int autori = int(std::size(kCognomiAutori));
  // The ids are the odd numbers from 1 to 31. The books compute an author's id with the same
  // formula, so both must change together.
  for (int a = 0; a < autori; ++a)
    c.inserisci("tb_bib_aut", {{"fs_aut_sc", "0001"},
                               {"fn_aut_id", a * 2 + 1},
                               {"fs_aut_cogn", kCognomiAutori[a]},
                               {"fs_aut_nome", kNomiAutori[a] ? QVariant(kNomiAutori[a]) : QVariant()},
                               {"fs_aut_note", ""},
                               {"fs_aut_f_aut", "S"},
                               {"fs_aut_f_trad", "N"},
                               {"fs_aut_f_intr", "N"},
                               {"fs_aut_f_coll", "N"},
                               {"fs_aut_f_inter", "N"}});
  const int editori = int(std::size(kEditori));
  for (int e = 0; e < editori; ++e)
    c.inserisci("tb_bib_edit",
                {{"fs_edit_sc", "0001"}, {"fi_edit_id", e + 1}, {"fs_edit_denom", kEditori[e]}});
  // With sixteen authors the counter is 15 * 2 + 1 - 6 = 25, while the highest id in use is 31.
  c.inserisci("tb_mag_seq", {{"fs_seq_sc", "0001"},
                             {"fs_seq_id", "tb_bib_aut"},
                             {"fs_seq_next", (autori - 1) * 2 + 1 - 6},
                             {"fs_seq_user", "Administrator"},
                             {"fs_seq_desc", "Da Cardolite"}});
  // Seven publishers give a counter of 5 against a highest id of 7.
  c.inserisci("tb_mag_seq", {{"fs_seq_sc", "0001"},
                             {"fs_seq_id", "tb_bib_edit"},
                             {"fs_seq_next", editori - 2},
                             {"fs_seq_user", "Administrator"},
                             {"fs_seq_desc", "Da Cardolite"}});

  // The seat's books: each with its main author but one.
  const int libri = int(std::size(kTitoli));
  for (int b = 0; b < libri; ++b) {
    const int id = b + 1;
    // Pads the number to eight digits to make a code of thirteen: book 1 gives 1000037, hence
    // "9788801000037". The step of 37 keeps the codes distinct, and the same code fills the three
    // code columns.
    const QString codice = QStringLiteral("97888%1").arg(1000000 + id * 37, 8, 10, QLatin1Char('0'));
    const QString materia = QString::fromLatin1(kMaterieLibri[kMateriaTitolo[b]].id);
    // The publisher goes round the seven ids: b = 6 takes publisher 7 and b = 7 starts again at 1.
    // The price goes round the five list prices in the same way.
    c.inserisci("tb_bib_pub", {{"fs_pub_sc", sede},
                               {"fn_pub_id", id},
                               {"fs_pub_tipo", "L"},
                               {"fs_pub_tit", kTitoli[b]},
                               {"fs_pub_volume", "1"},
                               {"fs_pub_volumi", "1"},
                               {"fi_pub_edit_id", b % editori + 1},
                               {"fs_pub_all_sn", "N"},
                               {"fs_pub_cod", codice},
                               {"fs_pub_codisbn", codice},
                               {"fs_pub_F_lts", "S"},
                               {"fs_pub_lts_mat_id", materia},
                               {"fn_pub_lts_imp", kPrezzi[b % 5]},
                               {"fs_pub_codaie", codice}});
    // Index 5, the book with id 6, is the one left without an author row. The others go round the
    // sixteen authors: b = 17 gives (17 % 16) * 2 + 1 = 3.
    if (b != 5)
      c.inserisci("tb_bib_pubdt0", {{"fs_pubdt0_sc", sede},
                                    {"fs_pubdt0_Tipo", "L"},
                                    {"fn_pubdt0_id", id},
                                    {"fi_pubdt0_riga", 1},
                                    {"fn_pubdt0_aut_id", (b % autori) * 2 + 1},
                                    {"fs_pubdt0_autprinc", "S"}});
  }
  // Unlike the two counters above, this one equals the highest book id, 24.
  c.inserisci("tb_mag_seq", {{"fs_seq_sc", sede},
                             {"fs_seq_id", "tb_bib_pub_l"},
                             {"fs_seq_next", libri},
                             {"fs_seq_user", "Administrator"},
                             {"fs_seq_desc", "Da Cardolite"}});

  // The adoptions of the seat's classes: 1A five books, 1B six, 1C seventeen, 1D twenty, 2A none,
  // the others eight. Religion comes first where a class has six books or more; the flags go round
  // every combination, the prices include 0.
  int giro = 0;
  for (const Classe& k : c.classi) {
    if (k.sede != sede || (k.anno != anni[0] && k.anno != anni[1])) continue;
    // The default holds unless one of the tests below replaces it; they exclude one another, so
    // their order does not matter.
    int quanti = 8;
    if (k.annoCorso == 1 && k.sezione == QLatin1Char('A')) quanti = 5;
    if (k.annoCorso == 1 && k.sezione == QLatin1Char('B')) quanti = 6;
    if (k.annoCorso == 1 && k.sezione == QLatin1Char('C')) quanti = 17;
    if (k.annoCorso == 1 && k.sezione == QLatin1Char('D')) quanti = 20;
    // Zero leaves the list of chosen books empty, so neither loop below runs and the class has no
    // adoption rows.
    if (k.annoCorso == 2 && k.sezione == QLatin1Char('A')) quanti = 0;
    QList<int> scelti;
    if (quanti >= 6) scelti << 13;  // the religion book
    // Fills up with titles in table order, skipping 13 so that religion is not adopted twice: six
    // books are 13, 0, 1, 2, 3, 4. Five books are 0 to 4, without religion. The count must not
    // exceed the 24 titles, or the index would run past the tables.
    for (int b = 0; scelti.size() < quanti; ++b)
      if (b != 13) scelti << b;
    for (int n = 0; n < int(scelti.size()); ++n) {
      const int b = scelti[n];
      // Class 1A keeps its five books plain, so its vouchers print them all with the window's options.
      const int combinazione = k.annoCorso == 1 && k.sezione == QLatin1Char('A') ? 0 : (giro++) % 8;
      // The fourth, eighth and each further fourth book of a class costs 0 and draws nothing from
      // the stream, so changing this test shifts the prices drawn after it. The price is
      // independent of the one on the book's own row.
      const double prezzo = (n % 4 == 3) ? 0.0 : kPrezzi[x.intero(0, 4)];
      // The three low bits of the combination become the three flags: 5 is binary 101 and gives S,
      // N, S. The counter runs on from class to class, so classes with the same books can carry
      // different flags.
      c.inserisci("tb_lts_lts", {{"fs_lts_sc", sede},
                                 {"fs_lts_anno", QString::number(k.anno)},
                                 {"fs_lts_classe_id", k.id},
                                 {"fn_lts_pub_id", b + 1},
                                 {"fs_lts_mat_id", QString::fromLatin1(kMaterieLibri[kMateriaTitolo[b]].id)},
                                 {"fn_lts_imp", prezzo},
                                 {"fs_lts_f_opt", combinazione & 1 ? "S" : "N"},
                                 {"fs_lts_f_uso", combinazione & 2 ? "S" : "N"},
                                 {"fs_lts_f_poss", combinazione & 4 ? "S" : "N"}});
    }
  }

  // The other school orders adopt their books too: the primary school's third class A at the
  // primary seat and the upper secondary school's first class E at the institute, in both years.
  const struct {
    const char* scuola;
    int annoCorso;
    QChar sezione;
    // Must be as long as titoli: the loops run over the subjects and read the title at the same
    // position.
    QList<Materia_Libri> materie;
    QList<const char*> titoli;  // one per subject
  } altreAdozioni[] = {
      {"0003",
       3,
       QLatin1Char('A'),
       {{"EELET", "LETTURE"},
        {"EESUS", "SUSSIDIARIO DELLE DISCIPLINE"},
        {"EEING", "LINGUA INGLESE"},
        {"EEREL", "RELIGIONE"}},
       {"IL MONDO DELLE PAROLE 3", "SUSSIDIARIO DEI LINGUAGGI 3", "HAPPY KIDS 3", "IL GRANDE VIAGGIO"}},
      {"0001",
       1,
       QLatin1Char('E'),
       {{"SSITA", "LINGUA E LETTERATURA ITALIANA"}, {"SSMAT", "MATEMATICA"}, {"SSING", "LINGUA INGLESE"}},
       {"LETTERATURA VIVA 1", "MATEMATICA.BLU 1", "PERFORMER B1"}},
  };
  // Each school goes through the same steps: subjects and books, then the class ids, then the
  // adoptions. If the school has no matching class, the subjects and books are still inserted and
  // only the adoptions are missing.
  for (const auto& a : altreAdozioni) {
    const QString scuola = QString::fromLatin1(a.scuola);
    for (qsizetype m = 0; m < a.materie.size(); ++m) {
      const Materia_Libri& materia = a.materie.at(m);
      c.inserisci(
          "tb_alu_mat",
          {{"fs_mat_id", materia.id},
           {"fs_mat_desc", materia.descrizione},
           {"fs_mat_flg_ce", "1"},
           {"fs_mat_flg_tm", QString::fromLatin1(materia.id).endsWith(QLatin1String("REL")) ? "1" : "0"}});
      // Book ids start again from 1 in each school, so a book is identified by school and id
      // together; the adoptions below rebuild the id from the subject's position.
      const int id = int(m) + 1;
      // School "0003" and id 1 give "97888", "0003" and "0101", that is "9788800030101". The
      // school's digits keep these codes apart between the schools and from those of the seat's
      // books.
      const QString codice = QStringLiteral("97888%1%2").arg(a.scuola).arg(100 + id, 4, 10, QLatin1Char('0'));
      c.inserisci("tb_bib_pub", {{"fs_pub_sc", scuola},
                                 {"fn_pub_id", id},
                                 {"fs_pub_tipo", "L"},
                                 {"fs_pub_tit", a.titoli.at(m)},
                                 {"fs_pub_volume", "1"},
                                 {"fs_pub_volumi", "1"},
                                 {"fi_pub_edit_id", id % editori + 1},
                                 {"fs_pub_all_sn", "N"},
                                 {"fs_pub_cod", codice},
                                 {"fs_pub_codisbn", codice},
                                 {"fs_pub_F_lts", "S"},
                                 {"fs_pub_lts_mat_id", materia.id},
                                 {"fn_pub_lts_imp", kPrezzi[id % 5]},
                                 {"fs_pub_codaie", codice}});
      c.inserisci("tb_bib_pubdt0", {{"fs_pubdt0_sc", scuola},
                                    {"fs_pubdt0_Tipo", "L"},
                                    {"fn_pubdt0_id", id},
                                    {"fi_pubdt0_riga", 1},
                                    {"fn_pubdt0_aut_id", (id % autori) * 2 + 1},
                                    {"fs_pubdt0_autprinc", "S"}});
    }
    // The classes as the host holds them (the institute's come from the budget documents' area),
    // each then with the id the adoptions and the vouchers know: course, section, year of course.
    QList<std::pair<QString, QString>> classi;
    // Old ids, filled in the same pass as classi, so the same index in both lists means the same
    // class.
    QList<std::pair<QString, QString>> vecchi;
    {
      // The rows are read into the lists inside their own block, so the recordset is gone before
      // the updates change the very column it reads.
      platform::db::Recordset rs = db.query(
          QStringLiteral("SELECT fs_classi_as, fs_classi_id, fs_classi_cso_id FROM tb_alu_classi WHERE "
                         "fs_classi_sc_id = ? AND fs_classi_as IN (?, ?) AND fi_classi_a_cso = ? AND "
                         "fs_classi_Sez = ? ORDER BY 1, 2"),
          {scuola, QString::number(anni[0]), QString::number(anni[1]), a.annoCorso, QString(a.sezione)});
      for (; !rs.eof(); rs.moveNext()) {
        classi << std::pair{
            rs.text(QStringLiteral("fs_classi_as")),
            rs.text(QStringLiteral("fs_classi_cso_id")) + a.sezione + QString::number(a.annoCorso)};
        vecchi << std::pair{rs.text(QStringLiteral("fs_classi_as")), rs.text(QStringLiteral("fs_classi_id"))};
      }
    }
    for (qsizetype i = 0; i < classi.size(); ++i) {
      const auto& [anno, nuovo] = classi.at(i);
      const QString& vecchio = vecchi.at(i).second;
      // A class that already has the wanted id needs no update.
      if (nuovo == vecchio) continue;
      // The three statements take their parameters in the same order, new id, school, year, old
      // id, which lets one call serve them all.
      for (const char* sql :
           {"UPDATE tb_alu_classi SET fs_classi_id = ? WHERE fs_classi_sc_id = ? AND fs_classi_as = ? AND "
            "fs_classi_id = ?",
            "UPDATE tb_alu_sit SET fs_sit_cla_id = ? WHERE fs_sit_sc_id = ? AND fs_sit_as = ? AND "
            "fs_sit_cla_id = ?",
            "UPDATE tb_alu_am_dt SET fs_am_dt_cla_id = ? WHERE fs_am_dt_sc_id = ? AND fs_am_dt_as = ? AND "
            "fs_am_dt_cla_id = ?"})
        db.execute(QString::fromLatin1(sql), {nuovo, scuola, anno, vecchio});
      // Keeps the context's classes in step with the database. A class found only in the database
      // has no match here and is simply passed over.
      for (Classe& k : c.classi)
        if (k.sede == scuola && QString::number(k.anno) == anno && k.id == vecchio) k.id = nuovo;
    }
    for (const auto& [anno, classe] : classi) {
      // Every class found gets the whole list. The price index (m + 1) % 5 equals id % 5 used for
      // the book, so here the adoption price matches the book's: the first is 18.90 in both.
      for (qsizetype m = 0; m < a.materie.size(); ++m)
        c.inserisci("tb_lts_lts", {{"fs_lts_sc", scuola},
                                   {"fs_lts_anno", anno},
                                   {"fs_lts_classe_id", classe},
                                   {"fn_lts_pub_id", int(m) + 1},
                                   {"fs_lts_mat_id", a.materie.at(m).id},
                                   {"fn_lts_imp", kPrezzi[(m + 1) % 5]},
                                   {"fs_lts_f_opt", "N"},
                                   {"fs_lts_f_uso", "N"},
                                   {"fs_lts_f_poss", "N"}});
    }
  }
}

}  // namespace voved::demo
