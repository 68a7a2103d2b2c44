/*
 * Fills the attendance tables: justification codes, schedule modules with their day rows, office
 * parameters, terminal sites and the modules assigned to employees. generaPresenze stores the
 * standard codes and module headings, then calls generaUfficioPresenze, which adds day rows to
 * those modules and refers to some of those codes. The assignments and site referents come from
 * c.personale, so the staff must have been generated before. The one random choice, between
 * modules 1 and 2, uses a separate stream.
 */
#include "voved/demo_aree.h"

#include <QDateTime>

#include <array>

namespace voved::demo {

namespace {

// The zero of the host's date-time scale at midnight: a justification code without a maximum.
QDateTime senzaMassimo() {
  // A maximum made by ora falls on 1 January 1900, so even a time of midnight there would differ
  // from this value.
  return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// The id alone does not identify a code: "1" is stored under both `docAta` "1" and "2", with
// different descriptions. Codes written here have no maximum; the ones that may need one are
// inserted separately by generaUfficioPresenze.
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

// A time of day as the suite writes it: that time on 1 January 1900; "" gives Null.
QVariant ora(const char* testo) {
  // Hours need two digits, as in "08:00", to match the format used below.
  const QString t = QString::fromLatin1(testo);
  // Tested before parsing, so that an unused entry or exit becomes Null rather than a date-time.
  if (t.isEmpty()) return {};
  return QDateTime(QDate(1900, 1, 1), QTime::fromString(t, QStringLiteral("HH:mm")));
}

using Giorno = std::array<const char*, 4>;  // entry, exit, second entry, second exit
// A rest day still has its row in tb_peo_orario, with the four times Null.
constexpr Giorno Riposo{"", "", "", ""};

// Writes one row per day, numbered from 1, so day 1 reads giorni[0]. `salta` leaves a day without
// a row, unlike Riposo, which writes one with Null times; its default 0 matches no day.
void inserisciGiorni(Contesto& c, const char* sede, int modulo, const std::array<Giorno, 7>& giorni, int salta = 0) {
  for (int d = 1; d <= 7; ++d) {
    if (d == salta) continue;
    const Giorno& g = giorni[static_cast<size_t>(d - 1)];
    c.inserisci("tb_peo_orario", {{"fs_orario_sc", sede},
                                  {"fi_orario_id", modulo},
                                  {"fi_orario_day", d},
                                  {"ft_orario_e", ora(g[0])},
                                  {"ft_orario_u", ora(g[1])},
                                  {"ft_orario_er", ora(g[2])},
                                  {"ft_orario_ur", ora(g[3])}});
  }
}

// The description column holds two parts: the text padded to 36 characters, then `codifica`.
// "Turno notturno" has 14 characters and gets 22 spaces. leftJustified does not cut a longer text,
// which would push the second part out of place. The text is read as Latin-1, so an accented
// letter in UTF-8 would count as two characters.
void inserisciTestata(Contesto& c, const char* sede, int id, const char* descrizione, const char* codifica) {
  c.inserisci("tb_peo_orariom", {{"fs_orariom_sc", sede},
                                 {"fi_orariom_id", id},
                                 {"fs_orariom_desc", QString::fromLatin1(descrizione).leftJustified(36) + codifica}});
}

// The attendance office's own data: parameters, the day rows of the modules, more codes, the
// terminal sites and the modules assigned to the staff. Drawn from a stream of its own.
void generaUfficioPresenze(Contesto& c) {
  Casuale x = c.flusso(40);
  // The option holds the year in which the school year ends: with 2025 the period starts on 1
  // September 2024.
  const int anno = c.opzioni.annoScolastico - 1;

  c.inserisci("tb_peo_parm", {{"fs_parm_id", "0001"},
                              {"fi_parm_h_scgg", 0},
                              {"fs_parm_cod_scgg", ""},
                              {"fs_parm_cod_sost", ""},
                              {"fs_parm_cod_addp", ""},
                              {"ft_parm_min_addp", ora("00:10")},
                              {"fs_parm_doc_scsol", ""},
                              {"fs_parm_ata_scsol", ""},
                              {"fs_parm_pro_mae", ""},
                              {"fs_parm_pro_mae2", ""},
                              {"fs_parm_cod_rcgg", "RC"},
                              {"fi_parm_h_rcgg", 0},
                              {"fd_parm_ini_per", QDate(anno, 9, 1)}});
  // SICL, SIDL and OSP are ids of standard codes stored by generaPresenze; rename them in both
  // places.
  c.inserisci("tb_peo_parm_brondal",
              {{"fs_parm_id", "0001"},
               {"fs_parm_cod_cre", "SICL"},
               {"fs_parm_cod_deb", "SIDL"},
               {"fs_parm_cod_detr", "OSP"},
               {"fs_parm_Nota_1", "Le ore di credito sono state calcolate sulle timbrature del mese."},
               {"fs_parm_Nota_2", "Eventuali rettifiche vanno segnalate all'ufficio entro cinque giorni."},
               {"fs_parm_Nota_3", "Il debito orario va recuperato entro i due mesi successivi."},
               {"fs_parm_Nota_4", "In mancanza di recupero si procederà alla trattenuta."},
               {"fs_parm_path_file", "C:\\PRESENZE\\"},
               {"fs_parm_est_file", "*.0??"},
               {"fs_parm_tp_Ril", "0"},
               {"fs_parm_cod_sc", "0001"},
               {"fs_parm_att_lt", "1"},
               {"fs_parm_lib_1", "1"},
               {"fs_parm_lib_2", "12"}});

  // The day rows of the modules already there, and the other modules of the two sites.
  constexpr Giorno Mattina{"08:00", "14:00", "", ""};
  // 6 hours plus 3. Two such days and three of Mattina make 2 x 9 + 3 x 6 = 36 hours, as the
  // five-day module's description says.
  constexpr Giorno Rientro{"08:00", "14:00", "15:00", "18:00"};
  constexpr Giorno Breve{"08:00", "15:00", "", ""};
  // The two pairs overlap between 12:00 and 16:30: they are alternative shifts, not the two halves
  // of one day, so their hours must not be added together.
  constexpr Giorno Turni{"07:00", "16:30", "12:00", "21:30"};
  // ora puts all times on the same date, so a shift past midnight cannot be a single pair; it is
  // split around midnight into two.
  constexpr Giorno Notte{"22:00", "23:59", "00:01", "06:00"};
  // Modules 1 to 3 here, and module 1 of "0003" below, get day rows alone, because generaPresenze
  // has already written their headings. The other modules need inserisciTestata as well.
  inserisciGiorni(c, "0001", 1, {Riposo, Mattina, Mattina, Mattina, Mattina, Mattina, Mattina});
  inserisciGiorni(c, "0001", 2, {Riposo, Rientro, Mattina, Mattina, Mattina, Rientro, Riposo});
  inserisciGiorni(c, "0001", 3, {Riposo, Breve, Breve, Breve, Breve, Breve, Riposo});
  inserisciTestata(c, "0001", 4, "Orario flessibile 30 h", "001nssssss1800");
  // The flexible module has no fixed times, yet keeps its seven day rows.
  inserisciGiorni(c, "0001", 4, {Riposo, Riposo, Riposo, Riposo, Riposo, Riposo, Riposo});
  inserisciTestata(c, "0001", 5, "Turni alternati", "110nsssssn2850");
  inserisciGiorni(c, "0001", 5, {Riposo, Turni, Turni, Turni, Turni, Turni, Riposo});
  inserisciTestata(c, "0001", 6, "Modulo incompleto", "000nsssssn1800");
  // Day 4 has no row, so this module has six; its Mattina entry in the list is ignored.
  inserisciGiorni(c, "0001", 6, {Riposo, Mattina, Mattina, Mattina, Mattina, Mattina, Riposo}, 4);
  inserisciTestata(c, "0001", 12, "Turno notturno", "000snnnnss2150");
  // Days 1, 6 and 7 carry the night shift. The id 12 leaves a gap after 6, so module ids are not
  // consecutive.
  inserisciGiorni(c, "0001", 12, {Notte, Riposo, Riposo, Riposo, Riposo, Notte, Notte});
  inserisciGiorni(c, "0003", 1, {Riposo, Mattina, Mattina, Mattina, Mattina, Mattina, Mattina});
  inserisciTestata(c, "0003", 2, "Servizio 36 h su 5 gg.", "001nsssssn2160");
  inserisciGiorni(c, "0003", 2, {Riposo, Rientro, Mattina, Mattina, Mattina, Rientro, Riposo});

  // Justification codes beyond the standard ones.
  struct Codice {
    const char* id;
    const char* descrizione;
    int tastiera;
    const char* nota;
    const char* recupero;
    const char* tipo;
    // An "HH:mm" text, or "" for no maximum. It must not be null, since the loop below reads its
    // first character.
    const char* massimo;
  };
  static const Codice altri[] = {
      {"PE08", "Permesso da non recuperare", 0, "0", "0", "P", "02:00"},
      {"REC", "Recupero ore", 0, "0", "0", "U", ""},
      {"STR", "Straordinario autorizzato", 20, "1", "0", "T", ""},
      {"SOST", "Sostituzione collega assente", 0, "0", "0", "Z", ""},
      {"RIPC", "Riposo compensativo", 0, "0", "0", "R", ""},
      {"ALTR", "Altra attività", 0, "0", "0", "X", ""},
      {"104", "Permesso da tastiera", 99, "0", "0", "P", ""},
  };
  // An empty `massimo` is caught before ora, which would turn it into Null instead of the zero
  // date. The QVariant around senzaMassimo gives both branches of the conditional the same type.
  // Descriptions are decoded as UTF-8 because one has an accented letter.
  for (const Codice& k : altri)
    c.inserisci("tb_peo_assb", {{"fs_assb_doc_ata", "1"},
                                {"fs_assb_os", "SS"},
                                {"fs_assb_id", k.id},
                                {"fs_assb_desc", QString::fromUtf8(k.descrizione)},
                                {"ft_assb_max", *k.massimo ? ora(k.massimo) : QVariant(senzaMassimo())},
                                {"fs_assb_tp_int", "0"},
                                {"fi_assb_int", k.tastiera},
                                {"fs_assb_tp_cum", k.nota},
                                {"fi_assb_cumul", 0},
                                {"fs_assb_recupero", k.recupero},
                                {"fi_assb_mesi_rec", 0},
                                {"fs_assb_tp_riga", k.tipo},
                                {"fs_assb_sti", ""}});

  // The terminal sites, with referents from the non-teaching staff.
  QStringList ata;
  for (const Dipendente& d : c.personale)
    if (!d.docente && !d.estraneo) ata << d.id;
  // value() gives an empty string when the list is too short, so a demo with fewer than two such
  // employees still works.
  const QString primo = ata.value(0);
  const QString secondo = ata.value(1);
  c.inserisci("tb_peo_sedi_brondal", {{"fs_sedi_id", "001"},
                                      {"fs_sedi_desc", "Sede centrale - ingresso"},
                                      {"fs_sedi_amm1", primo},
                                      {"fs_sedi_amm2", secondo},
                                      {"fs_sedi_amm3", " "}});
  // generaPersonale makes ids of digits alone, so "ZZ9999" matches none of them. Unused referents
  // hold a single space here.
  c.inserisci("tb_peo_sedi_brondal", {{"fs_sedi_id", "002"},
                                      {"fs_sedi_desc", "Plesso della scuola primaria"},
                                      {"fs_sedi_amm1", " "},
                                      {"fs_sedi_amm2", "ZZ9999"},
                                      {"fs_sedi_amm3", " "}});
  // This site leaves the referent columns out of the insert altogether, instead of filling them
  // with a space.
  c.inserisci("tb_peo_sedi_brondal", {{"fs_sedi_id", "003"}, {"fs_sedi_desc", "Palestra"}});

  // The modules assigned: the non-teaching staff and every third teacher, from the start of the
  // reading period; a few change module on 1 January, one ends, one works at the second site.
  const QDate inizio(anno, 9, 1);
  const QDate gennaio(anno + 1, 1, 1);
  // Counts the internal staff in list order, including those skipped below, so the tests on n pick
  // positions and not the number of assignments made.
  int n = 0;
  for (const Dipendente& d : c.personale) {
    if (d.estraneo) continue;
    ++n;
    // Teachers pass at n = 3, 6, 9 and so on; the non-teaching staff go on to the next test.
    if (d.docente && n % 3 != 0) continue;
    if (n % 11 == 5) continue;  // a few employees have no module
    // Positions 3, 20, 37 and so on belong to the second site.
    const char* sede = n % 17 == 3 ? "0003" : "0001";
    // Drawn after the skips, so employees without a module use no draw, but before the fixed
    // cases, which replace the value without changing the sequence.
    int modulo = x.probabilita(0.5) ? 1 : 2;
    // Modules 4 and 5 have headings at site "0001" alone, which positions 2 and 4 both get from
    // the test above. A teacher in either position has already been skipped.
    if (n == 2) modulo = 4;  // flexible
    if (n == 4) modulo = 5;  // alternative shifts
    if (n % 7 == 6) {        // changes module on 1 January
      // The first period ends the day before the second starts, leaving neither gap nor overlap:
      // with anno = 2024 it runs from 1 September to 31 December 2024. The progressive number
      // tells the two rows apart.
      c.inserisci("tb_peo_dipor", {{"fs_dipor_dip", d.id}, {"fs_dipor_sc", sede}, {"fi_dipor_id", modulo},
                                   {"fi_dipor_prog", 1}, {"fd_dipor_ini", inizio}, {"fd_dipor_end", gennaio.addDays(-1)}});
      c.inserisci("tb_peo_dipor", {{"fs_dipor_dip", d.id}, {"fs_dipor_sc", sede}, {"fi_dipor_id", 3},
                                   {"fi_dipor_prog", 2}, {"fd_dipor_ini", gennaio}, {"fd_dipor_end", QVariant()}});
      // Without this the employee would also get the single row below, with progressive number 1 a
      // second time.
      continue;
    }
    // A Null end date leaves the assignment open; position 8 ends on 31 March.
    const QVariant fine = n == 8 ? QVariant(QDate(anno + 1, 3, 31)) : QVariant();
    c.inserisci("tb_peo_dipor", {{"fs_dipor_dip", d.id}, {"fs_dipor_sc", sede}, {"fi_dipor_id", modulo},
                                 {"fi_dipor_prog", 1}, {"fd_dipor_ini", inizio}, {"fd_dipor_end", fine}});
  }
}

}  // namespace

// Entry point for the attendance data. It inserts without looking for existing rows, so a second
// call would write the same codes and modules again.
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
  // The eight numbered descriptions are exactly 18 characters long, some padded with spaces and
  // one cut short, so the trailing spaces belong to the data. Their `tastiera` equals the id; the
  // three codes with letters have 0.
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
  // Ids start again at each site, so a module is identified by site and id together: id 1 occurs
  // under both "0001" and "0003".
  static const Modulo moduli[] = {
      {"0001", 1, "Servizio 36 h su 6 gg.", "001nssssss2160"},
      {"0001", 2, "Servizio 36 h su 5 gg.", "001nsssssn2160"},
      {"0001", 3, "Servizio 35 h su 5 gg.", "001nsssssn2100"},
      {"0003", 1, "Servizio 36 h su 6 gg.", "001nssssss2160"},
  };
  // Uses the same two-part layout as inserisciTestata, so a change to the width of 36 must be made
  // in both.
  for (const Modulo& m : moduli)
    c.inserisci("tb_peo_orariom",
                {{"fs_orariom_sc", m.sede},
                 {"fi_orariom_id", m.id},
                 {"fs_orariom_desc", QString::fromLatin1(m.descrizione).leftJustified(36) + m.codifica}});

  // Comes last, so that the headings and codes it builds on are already stored.
  generaUfficioPresenze(c);
}

}  // namespace voved::demo
