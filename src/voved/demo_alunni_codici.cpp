/*
 * Fills the code tables of the students' area with fixed rows: countries, provinces, school
 * orders, subjects, courses, terms, timetables, marks, smaller code lists and the labels of
 * additional fields. The entry point at the end calls one function per group, and each walks a
 * constant table and hands its rows to the shared context. Nothing is drawn at random, so the rows
 * depend on the tables here and, for the terms, on the school year in the options. The groups
 * write to different tables and read nothing from each other. The subjects alone lean on earlier
 * work, because part of them are updates of rows that the staff area must already have inserted.
 */
#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

// One row of a plain code table with an id and a description. It holds bare pointers to string
// literals, so a list can be written in place in the call.
struct Codice_Alunni {
  const char* id;
  const char* descrizione;  // nullptr: a code without description
};

// A null pointer gives an invalid QVariant, the same value nullo() returns for a Null column. A
// blank text such as " " is not null and is stored as it stands, so the tables can hold both kinds
// of missing description.
QVariant testoCodice(const char* valore) {
  return valore ? QVariant(QString::fromUtf8(valore)) : QVariant();
}

// Writes one row per code, in list order, with two columns whose names the caller gives. Table and
// column names are plain strings that the compiler cannot match with each other, so a new call
// must take all three from the same table. A repeated id is not filtered out here.
void inserisciCodiciAlunni(Contesto& c, const char* tabella, const char* chiave,
                           const char* colonnaDescrizione, std::initializer_list<Codice_Alunni> codici) {
  for (const Codice_Alunni& k : codici)
    c.inserisci(tabella, {{chiave, k.id}, {colonnaDescrizione, testoCodice(k.descrizione)}});
}

// Writes three independent tables: countries, provinces and school orders. Several rows leave a
// value out or blank on purpose, so that readers of these tables meet such cases; keep them when
// editing the lists.
void paesi(Contesto& c) {
  struct Stato {
    const char* id;
    const char* desc;
    const char* cittadinanza;
    // Null, "0" and "2" are kept apart in the table, so a reader has to compare with "1" and not
    // merely test for a value.
    const char* cee;
  };
  // European-area flags as the host keeps them: "1" in the area, "0" or "2" outside, some none.
  static const Stato stati[] = {
      {"0001", "ITALIA", "ITALIANA", "1"},
      {"0002", "FRANCIA", "FRANCESE", "1"},
      {"0003", "GERMANIA", "TEDESCA", "1"},
      {"0004", "ROMANIA", "ROMENA", "1"},
      {"0005", "SPAGNA", "SPAGNOLA", "1"},
      {"0006", "POLONIA", "POLACCA", "1"},
      {"0007", "ALBANIA", "ALBANESE", "0"},
      {"0008", "MAROCCO", "MAROCCHINA", "0"},
      {"0009", "CINA", "CINESE", "0"},
      {"0010", "FILIPPINE", "FILIPPINA", "0"},
      {"0011", "UCRAINA", "UCRAINA", nullptr},
      {"0012", "PERU'", "PERUVIANA", "2"},
      {"0013", "STATI UNITI D'AMERICA", nullptr, "0"},
      {"0014", "SVIZZERA", "  ", "0"},
  };
  // The description is bound directly because each country has one, while citizenship and area
  // flag go through testoCodice. So "0011" gets a Null flag, "0013" a Null citizenship, and "0014"
  // a citizenship of two blanks, which is not Null.
  for (const Stato& s : stati)
    c.inserisci("tb_usr_stati", {{"fs_stati_id", s.id},
                                 {"fs_stati_desc", s.desc},
                                 {"fs_stati_citt_desc", testoCodice(s.cittadinanza)},
                                 {"fs_stati_cee", testoCodice(s.cee)}});

  // "XX" has a Null description and "ZZ" a single blank one. A list that shows descriptions has to
  // cope with both.
  inserisciCodiciAlunni(c, "tb_usr_prov", "fs_prov_id", "fs_prov_desc",
                        {{"AN", "ANCONA"},
                         {"AR", "AREZZO"},
                         {"FI", "FIRENZE"},
                         {"MI", "MILANO"},
                         {"NA", "NAPOLI"},
                         {"PG", "PERUGIA"},
                         {"RM", "ROMA"},
                         {"SI", "SIENA"},
                         {"TR", "TERNI"},
                         {"XX", nullptr},
                         {"ZZ", " "}});

  // The school orders of the schools of origin; an order appears once in the list however many
  // kinds it has, and the institutes (flag "1") are no order of their own.
  struct Ordine {
    const char* id;
    // The order itself, which may repeat from row to row; the id is what tells the rows apart.
    const char* os;
    const char* desc;
    const char* flag;
  };
  // The seven rows hold six different orders, since "01" and "02" are both "AA". Leaving out "IC",
  // whose flag is "1", a list of distinct orders has five entries: AA, EE, MM, PS and TD.
  static const Ordine ordini[] = {
      {"01", "AA", "SCUOLA DELL'INFANZIA STATALE", "0"},
      {"02", "AA", "SCUOLA DELL'INFANZIA PARITARIA", "0"},
      {"03", "EE", "SCUOLA PRIMARIA", "0"},
      {"04", "IC", "ISTITUTO COMPRENSIVO", "1"},
      {"05", "MM", "SCUOLA SECONDARIA DI I GRADO", "0"},
      {"06", "PS", "LICEO SCIENTIFICO", "0"},
      {"07", "TD", "ISTITUTO TECNICO ECONOMICO", "0"},
  };
  for (const Ordine& o : ordini)
    c.inserisci("tb_usr_ots",
                {{"fs_ots_id", o.id}, {"fs_ots_os", o.os}, {"fs_ots_desc", o.desc}, {"fs_flag", o.flag}});
}

// Must run after the staff area has written its subjects to tb_alu_mat, because the rows without a
// description here are updates of those.
void materie(Contesto& c) {
  // The subjects of the staff area get their flags; the optional activities, the alternative to
  // religion and the third language are the students' own.
  struct Materia {
    const char* id;
    const char* desc;  // nullptr: an existing subject
    const char* media;  // "1" counts in the average of marks, "0" does not
    // In the list below "2" marks religion and its alternative, "3" the optional activities and
    // "1" the remaining subjects.
    const char* tipo;
  };
  static const Materia elenco[] = {
      {"CAMPI", nullptr, "0", "1"},
      {"ITA", nullptr, "1", "1"},
      {"STO", nullptr, "1", "1"},
      {"GEO", nullptr, "1", "1"},
      {"MAT", nullptr, "1", "1"},
      {"SCI", nullptr, "1", "1"},
      {"ING", nullptr, "1", "1"},
      {"FRA", nullptr, "1", "1"},
      {"TEC", nullptr, "1", "1"},
      {"ART", nullptr, "1", "1"},
      {"MUS", nullptr, "1", "1"},
      {"MOT", nullptr, "1", "1"},
      {"REL", nullptr, "0", "2"},
      {"EDCIV", nullptr, "1", "1"},
      {"SPA", "Seconda lingua comunitaria - spagnolo", "1", "1"},
      {"STRU", "Strumento musicale", "1", "1"},
      {"AALT", "Attività alternativa alla religione cattolica", "0", "2"},
      {"LTEA", "Laboratorio teatrale (Opz)", "0", "3"},
      {"CORO", "Coro scolastico (Opz)", "0", "3"},
      {"INFO", "Informatica (Opz)", "0", "3"},
      {"LAT", "Avviamento allo studio del latino (Opz)", "0", "3"},
      {"SCAC", "Scacchi a scuola (Opz)", "0", "3"},
      {"RECP", "Recupero - potenziamento (Opz)", "0", "3"},
      {"ROBO", "Robotica educativa (Opz)", "0", "3"},
      {"ORTO", "Orto didattico (Opz)", "0", "3"},
      {"GIOR", "Giornalino scolastico (Opz)", "0", "3"},
  };
  for (const Materia& m : elenco) {
    // The description decides between inserting and updating. "SPA" has one and becomes a new row
    // with flags "1" and "1"; "REL" has none, so its existing row keeps its description and gets
    // "0" and "2". An UPDATE that finds no such id changes no row and raises no error, so a
    // mistyped id would pass unnoticed. The bound values follow the question marks: the two flags
    // first, the id last.
    if (m.desc)
      c.inserisci("tb_alu_mat", {{"fs_mat_id", m.id},
                                 {"fs_mat_desc", m.desc},
                                 {"fs_mat_flg_ce", m.media},
                                 {"fs_mat_flg_tm", m.tipo}});
    else
      c.connessione.execute(
          QStringLiteral("UPDATE tb_alu_mat SET fs_mat_flg_ce = ?, fs_mat_flg_tm = ? WHERE fs_mat_id = ?"),
          {m.media, m.tipo, m.id});
  }
}

// Writes the courses, the terms, the weeks per term and the weekly timetables. The terms are the
// one part that moves with the options; the other rows are the same for any school year.
void corsiEFrazioni(Contesto& c) {
  // Shared by the two lower secondary courses, so that their final title is the same text.
  static const char* const licenza = "DIPLOMA DI LICENZA CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE";
  struct Corso {
    const char* id;
    const char* desc;
    // The title gained at the end of the course; null for the infant school, which is then stored
    // as Null.
    const char* titolo;
  };
  static const Corso corsi[] = {
      {"AA01", "SCUOLA DELL'INFANZIA", nullptr},
      {"EE01", "SCUOLA PRIMARIA A TEMPO NORMALE", "AMMISSIONE ALLA SCUOLA SECONDARIA DI I GRADO"},
      {"EE02", "SCUOLA PRIMARIA A TEMPO PIENO", "AMMISSIONE ALLA SCUOLA SECONDARIA DI I GRADO"},
      {"MM01", "SECONDARIA DI I GRADO", licenza},
      {"MM02", "SECONDARIA DI I GRADO AD INDIRIZZO MUSICALE", licenza},
  };
  for (const Corso& k : corsi)
    c.inserisci("tb_alu_cso",
                {{"fs_cso_id", k.id}, {"fs_cso_desc", k.desc}, {"fs_cso_desc_tit", testoCodice(k.titolo)}});

  // Two terms a year at the primary and secondary seats; the infant school has none.
  for (int anno = c.opzioni.annoScolastico - 2; anno <= c.opzioni.annoScolastico; ++anno)
    for (const char* sede : {"0003", "0004", "0005"}) {
      // The loops cover the demo's school year and the two before it. With 2024 in the options the
      // years are 2022, 2023 and 2024, and three seats with two terms each give 18 rows.
      c.inserisci("tb_alu_ft", {{"fs_ft_sc_id", sede},
                                {"fs_ft_as", QString::number(anno)},
                                {"fs_ft_id", "Q1"},
                                {"fs_ft_desc", "PRIMO QUADRIMESTRE"}});
      // Seat and year are the same as for "Q1", so a term is identified by seat, year and term id
      // together.
      c.inserisci("tb_alu_ft", {{"fs_ft_sc_id", sede},
                                {"fs_ft_as", QString::number(anno)},
                                {"fs_ft_id", "Q2"},
                                {"fs_ft_desc", "SECONDO QUADRIMESTRE"}});
    }
  // Weeks of lessons in a term; the infant school and the institute have no parameters.
  c.inserisci("tb_alu_parm", {{"fs_parm_sc_id", "0003"}, {"fi_parm_ft_molt", 17}});
  // These rows carry no year, so one number of weeks serves the terms of all three years above.
  c.inserisci("tb_alu_parm", {{"fs_parm_sc_id", "0004"}, {"fi_parm_ft_molt", 17}});
  // One week fewer than the other two seats: two terms make 32 weeks here and 34 there, so a
  // calculation that takes the parameters of the wrong seat shows a different total.
  c.inserisci("tb_alu_parm", {{"fs_parm_sc_id", "0005"}, {"fi_parm_ft_molt", 16}});

  // A timetable is identified by order, id and final year together. "T30" and "T40" each occur
  // under two orders, and "T27" of "EE" occurs twice with different final years, so a lookup by id
  // alone would find several rows.
  struct Orario {
    const char* os;
    const char* id;
    // The rows of the earlier regulations end in "2006"; the others carry "9999", which sorts
    // after any real year and so works as an open end.
    const char* fine;
    const char* desc;
    // Repeats the number in the id, "T27" being 27 hours, but is stored as an integer that can be
    // compared and added. Keep the two in step when adding a row.
    int ore;
  };
  static const Orario orari[] = {
      {"AA", "T25", "9999", "TURNO ANTIMERIDIANO", 25},
      {"AA", "T40", "9999", "ORARIO ORDINARIO", 40},
      {"AA", "T50", "9999", "ORARIO PROLUNGATO", 50},
      {"EE", "T24", "9999", "ORARIO RIDOTTO", 24},
      {"EE", "T27", "9999", "ORARIO ORDINARIO 27 ORE", 27},
      {"EE", "T27", "2006", "MODULO 27 ORE (ORDINAMENTO PRECEDENTE)", 27},
      {"EE", "T30", "9999", "ORARIO ORDINARIO 30 ORE", 30},
      {"EE", "T40", "9999", "TEMPO PIENO", 40},
      {"MM", "T30", "9999", "TEMPO NORMALE", 30},
      {"MM", "T33", "9999", "TEMPO NORMALE CON STRUMENTO MUSICALE", 33},
      {"MM", "T36", "9999", "TEMPO PROLUNGATO", 36},
      {"MM", "T36", "2006", "TEMPO PROLUNGATO (ORDINAMENTO PRECEDENTE)", 36},
  };
  for (const Orario& o : orari)
    c.inserisci("tb_alu_ose", {{"fs_ose_os", o.os},
                               {"fs_ose_id", o.id},
                               {"fs_ose_as_f", o.fine},
                               {"fs_ose_desc", o.desc},
                               {"fi_ose_fascia_i", o.ore}});
}

// Writes numeric marks, judgements and levels into one table, each with its value in figures and
// whether it is a pass.
void voti(Contesto& c) {
  struct Voto {
    const char* id;
    const char* lettere;
    double valore;  // < 0: none
    // 1 is a pass and 0 a fail. As 0 is a real value, the mark for "none" has to be negative.
    int esito;      // < 0: none
  };
  // Values from 6 upwards have outcome 1 and those below have 0. Several ids share a value, "10",
  // "10L", "OTT" and "AVA" all being 10, so an id cannot be found back from its number. The id
  // "6,5" is text with a comma, while its value is the number 6.5.
  static const Voto elenco[] = {
      {"4", "QUATTRO", 4, 0},
      {"5", "CINQUE", 5, 0},
      {"6", "SEI", 6, 1},
      {"6,5", "SEI E MEZZO", 6.5, 1},
      {"7", "SETTE", 7, 1},
      {"8", "OTTO", 8, 1},
      {"9", "NOVE", 9, 1},
      {"10", "DIECI", 10, 1},
      {"10L", "DIECI E LODE", 10, 1},
      {"OTT", "OTTIMO", 10, 1},
      {"DIS", "DISTINTO", 9, 1},
      {"BUO", "BUONO", 8, 1},
      {"SUF", "SUFFICIENTE", 6, 1},
      {"NSU", "NON SUFFICIENTE", 5, 0},
      {"AVA", "AVANZATO", 10, 1},
      {"INT", "INTERMEDIO", 8, 1},
      {"BAS", "BASE", 6, 1},
      {"PIA", "IN VIA DI PRIMA ACQUISIZIONE", 5, 0},
      {"NC", "NON CLASSIFICATO", -1, -1},
  };
  // Negative placeholders become Null and do not reach the table. "NC" therefore has neither value
  // nor outcome, which keeps it out of an SQL average, where a 0 or -1 would pull the result down.
  for (const Voto& v : elenco)
    c.inserisci("tb_alu_vt", {{"fs_vt_id", v.id},
                              {"fs_vt_val_lett", v.lettere},
                              {"fi_vt_val_num", v.valore < 0 ? QVariant() : QVariant(v.valore)},
                              {"fi_vt_esito", v.esito < 0 ? QVariant() : QVariant(v.esito)}});
}

// Each call fills a different table, so their order is free. The ids are text whose width varies
// from table to table, as in "0001", "01" and "1"; the leading zeros belong to the code and would
// be lost if it were handled as a number.
void altriCodici(Contesto& c) {
  inserisciCodiciAlunni(c, "tb_alu_fdi", "fs_fdi_id", "fs_fdi_desc",
                        {{"0001", "LIBRI DI TESTO IN COMODATO D'USO"},
                         {"0002", "CEDOLA LIBRARIA"},
                         {"0003", "BORSA DI STUDIO"},
                         {"0004", "SUSSIDI DIDATTICI"}});
  inserisciCodiciAlunni(c, "tb_alu_pstd", "fs_pstd_id", "fs_pstd_desc",
                        {{"0001", "ORDINARIO"},
                         {"0002", "TEMPO PIENO O PROLUNGATO"},
                         {"0003", "INDIRIZZO MUSICALE"},
                         {"0004", "PIANO DIDATTICO PERSONALIZZATO"},
                         {"0005", "PIANO EDUCATIVO INDIVIDUALIZZATO"}});
  inserisciCodiciAlunni(c, "tb_alu_esiti", "fs_esiti_id", "fs_esiti_desc",
                        {{"AMM", "AMMESSO ALLA CLASSE SUCCESSIVA"},
                         {"NAM", "NON AMMESSO ALLA CLASSE SUCCESSIVA"},
                         {"LIC", "LICENZIATO"},
                         {"NLI", "NON LICENZIATO"},
                         {"TRA", "TRASFERITO"},
                         {"RIT", "RITIRATO"}});
  inserisciCodiciAlunni(c, "tb_alu_mtra", "fs_mtra_id", "fs_mtra_desc",
                        {{"01", "SCUOLABUS COMUNALE"},
                         {"02", "AUTOBUS DI LINEA"},
                         {"03", "AUTO DEI GENITORI"},
                         {"04", "A PIEDI"},
                         {"05", "BICICLETTA"},
                         {"06", "TRENO"}});
  inserisciCodiciAlunni(
      c, "tb_alu_ofmt", "fs_ofmt_id", "fs_ofmt_desc",
      {{"01", "IN ASSOLVIMENTO"}, {"02", "ASSOLTO"}, {"03", "NON ASSOLTO"}, {"04", "PROSCIOLTO"}});
  inserisciCodiciAlunni(
      c, "tb_alu_stax", "fs_stax_id", "fs_stax_desc",
      {{"0001", "CONTRIBUTO VERSATO"}, {"0002", "CONTRIBUTO DA VERSARE"}, {"0003", "VERSAMENTO PARZIALE"}});
  inserisciCodiciAlunni(c, "tb_alu_etax", "fs_etax_id", "fs_etax_desc",
                        {{"0001", "ESONERO PER MERITO"},
                         {"0002", "ESONERO PER MOTIVI ECONOMICI"},
                         {"0003", "ESONERO PER FRATELLI FREQUENTANTI"}});
  inserisciCodiciAlunni(c, "tb_alu_hd", "fs_hd_id", "fs_hd_desc",
                        {{"CH", "MINORATO DELLA VISTA"},
                         {"DH", "MINORATO DELL'UDITO"},
                         {"EH", "MINORATO PSICOFISICO"},
                         {"DS", "DISTURBO SPECIFICO DI APPRENDIMENTO"}});
  // "0" is a row of its own for "none", so a student can carry that code as well as a Null.
  inserisciCodiciAlunni(c, "tb_alu_gn", "fs_gn_id", "fs_gn_desc",
                        {{"0", "NESSUNO"}, {"1", "ROM"}, {"2", "SINTI"}, {"3", "CAMINANTI"}});
  inserisciCodiciAlunni(c, "tb_alu_titstd", "fs_titstd_id", "fs_titstd_desc",
                        {{"01", "NESSUN TITOLO"},
                         {"02", "LICENZA ELEMENTARE"},
                         {"03", "LICENZA MEDIA"},
                         {"04", "QUALIFICA PROFESSIONALE"},
                         {"05", "DIPLOMA DI SCUOLA SUPERIORE"},
                         {"06", "LAUREA"}});
  inserisciCodiciAlunni(c, "tb_alu_prof", "fs_prof_id", "fs_prof_desc",
                        {{"01", "IMPIEGATO"},
                         {"02", "OPERAIO"},
                         {"03", "LIBERO PROFESSIONISTA"},
                         {"04", "COMMERCIANTE"},
                         {"05", "INSEGNANTE"},
                         {"06", "CASALINGA"},
                         {"07", "PENSIONATO"},
                         {"08", "DISOCCUPATO"},
                         {"09", "MEDICO"},
                         {"10", "ARTIGIANO"}});
}

// Writes one label for each described column, with its table and its owner. No label is attached
// to a column by name alone.
void catalogo(Contesto& c) {
  // The labels of the additional fields as the school set them; one column of the students' table
  // is not described, and a row of another owner must be left aside.
  struct Etichetta {
    const char* tabella;
    const char* proprietario;
    const char* colonna;
    const char* etichetta;
  };
  // For the owner "voved" the students' table has labels for its key and for 0001 to 0004. The
  // label of fs_caalu_0005 belongs to "dba", so a query that forgets the owner shows one field too
  // many. Two of the labels describe key columns, not additional fields.
  static const Etichetta etichette[] = {
      {"tb_alu_caalu", "voved", "fs_caalu_alu_id", "Codice alunno"},
      {"tb_alu_caalu", "voved", "fs_caalu_0001", "Taglia maglietta scolastica"},
      {"tb_alu_caalu", "voved", "fs_caalu_0002", "Uscita autonoma autorizzata"},
      {"tb_alu_caalu", "voved", "fs_caalu_0003", "Lingua parlata in famiglia"},
      {"tb_alu_caalu", "voved", "fs_caalu_0004", "Religione"},
      {"tb_alu_caalu", "dba", "fs_caalu_0005", "Campo dismesso"},
      {"tb_alu_catut", "voved", "fs_catut_0001", "Delega al ritiro del minore"},
      {"tb_alu_catut", "voved", "fs_catut_0002", "Rappresentante di classe"},
      {"tb_alu_casit", "voved", "fs_casit_sc_id", "Scuola"},
      {"tb_alu_casit", "voved", "fs_casit_0001", "Uscite didattiche pagate"},
      {"tb_alu_casit", "voved", "fs_casit_0002", "Contributo volontario"},
      {"tb_alu_casit", "voved", "fs_casit_0003", "Certificazione linguistica"},
  };
  for (const Etichetta& e : etichette)
    c.inserisci("pbcatcol", {{"pbc_tnam", e.tabella},
                             {"pbc_ownr", e.proprietario},
                             {"pbc_cnam", e.colonna},
                             {"pbc_labl", e.etichetta}});
}

}  // namespace

// Called once the staff area's subjects exist, as materie updates them. It takes no generator from
// the context, so adding or removing codes here does not move what other areas draw.
void generaCodiciAlunni(Contesto& c) {
  paesi(c);
  materie(c);
  corsiEFrazioni(c);
  voti(c);
  altriCodici(c);
  catalogo(c);
}

}  // namespace voved::demo
