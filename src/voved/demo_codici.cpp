/*
 * Fills the lookup tables behind staff, absence, pay and subject codes with fixed rows, so that
 * the demo's other data can refer to a code and a reader can find its description. The plain
 * two-column tables go through one helper that turns a short list into inserts; the totals groups,
 * which carry two more columns, and the health authorities, whose list comes from the demo data,
 * have loops of their own. Rows go through the Contesto in the order written, with no random
 * stream involved. Other generators repeat some of these codes as literals, so a code changed here
 * has to be changed there as well.
 */
#include "voved/demo_aree.h"
#include "voved/demo_dati.h"

namespace voved::demo {

namespace {

// One row of a two-column table. It holds bare pointers and owns nothing, which is enough here
// because the values are string literals that last as long as the program.
struct Codice_Personale {
  const char* id;
  const char* descrizione;  // nullptr: a code without description
};

// Table and column names are parameters because each table has its own prefix. The codes are sent
// in list order with no look for an existing or repeated one, so a list must name a code once, and
// a second run over the same tables would send the rows again.
void inserisciCodiciPersonale(Contesto& c, const char* tabella, const char* chiave,
                              const char* colonnaDescrizione,
                              std::initializer_list<Codice_Personale> codici) {
  // A missing description becomes an empty QVariant, which reaches the database as Null, not as
  // empty text. K8 of the pay qualifications takes this path: its row exists, but its description
  // is Null, a case distinct from a code that has no row at all.
  for (const Codice_Personale& k : codici)
    c.inserisci(tabella,
                {{chiave, k.id}, {colonnaDescrizione, k.descrizione ? QVariant(k.descrizione) : QVariant()}});
}

}  // namespace

// A code has a meaning only together with its table: RC is compensatory rest among the totals and
// Catholic religion among the posts, CO a common post or a cook, DS the head teacher or the
// director of services. Never look one up without knowing the table.
void generaCodiciPersonale(Contesto& c) {
  // Totals groups of the absence types (tb_per_assen.fs_assen_c_tot), each with its row of id "10"
  // for the attendance sheet: "1" where a Sunday or holiday inside an absence of the group is no
  // day of absence (leave, permits, compensatory rest).
  struct Totale {
    const char* codice;
    const char* descrizione;
    // Text "1" or "0", not a number. With no other holiday in between, an absence from Friday to
    // Monday counts 3 days in group FE ("1", the Sunday drops out) and 4 in group MA ("0", the
    // Sunday stays).
    const char* festivi;
  };
  static const Totale totali[] = {{"FE", "Ferie e festività soppresse", "1"},
                                  {"MA", "Malattia e infortunio", "0"},
                                  {"MT", "Maternità e congedi parentali", "0"},
                                  {"PR", "Permessi retribuiti", "1"},
                                  {"RC", "Riposi compensativi", "1"},
                                  {"SC", "Scioperi", "0"},
                                  {"AS", "Aspettative", "0"}};
  // Written out instead of using the helper because a row has four columns; the id is the same
  // "10" for each group, so the group code is what tells the rows apart.
  for (const Totale& t : totali)
    c.inserisci("tb_per_total", {{"fs_total_cod", t.codice},
                                 {"fs_total_desc", t.descrizione},
                                 {"fs_total_id", "10"},
                                 {"fs_total_fest", t.festivi}});

  // Pay qualifications, with the arrears levels the print leaves out of its list and one level
  // that was never described.
  inserisciCodiciPersonale(c, "tb_cnl_cod_liv", "fs_liv_id", "fs_liv_desc",
                           {{"K1", "Collaboratore scolastico"},
                            {"K2", "Assistente amministrativo, tecnico e profili area B"},
                            {"K3", "Direttore dei servizi generali e amministrativi"},
                            {"K4", "Docente scuola dell'infanzia e primaria"},
                            {"K5", "Docente diplomato istituti secondari II grado"},
                            {"K6", "Docente scuola secondaria di I grado"},
                            {"K7", "Docente laureato istituti secondari II grado"},
                            {"K8", nullptr},
                            {"K9", "Dirigente scolastico"},
                            {"KA", "Profili area AS - servizi alla persona"},
                            {"KE", "Personale estraneo - compenso orario"},
                            {"AR19", "ARRETRATI CONTRATTUALI 2019"},
                            {"AR22", "Arretrati contrattuali 2022"}});

  // generaCompensiAccessori writes R01, N01, N02 and N08 from this list into its pay summaries
  // (fs_rst_cat). The numbering has gaps, N05 to N08 and N10 to N99, so a code can't be worked out
  // from its position.
  inserisciCodiciPersonale(c, "tb_per_tnom", "fs_tnom_id", "fs_tnom_desc",
                           {{"R01", "Contratto a tempo indeterminato"},
                            {"R02", "Immissione in ruolo - anno di prova"},
                            {"N01", "Supplenza annuale fino al 31 agosto"},
                            {"N02", "Supplenza fino al termine delle attività didattiche"},
                            {"N03", "Supplenza breve e saltuaria"},
                            {"N04", "Incarico annuale di religione cattolica"},
                            {"N05", "Supplenza di religione cattolica"},
                            {"N08", "Supplenza su spezzone orario"},
                            {"N09", "Ore eccedenti l'orario d'obbligo"},
                            {"N10", "Collaborazione plurima"},
                            {"N99", "Altri incarichi di religione cattolica"},
                            {"X01", "Contratto di prestazione d'opera"}});

  inserisciCodiciPersonale(c, "tb_per_autn", "fs_autn_id", "fs_autn_desc",
                           {{"MIM", "Ministero dell'Istruzione e del Merito"},
                            {"USR", "Ufficio Scolastico Regionale per l'Umbria"},
                            {"UST", "Ufficio Scolastico Territoriale di Perugia"},
                            {"DS", "Dirigente Scolastico"},
                            {"DIOC", "Ordinario Diocesano di Perugia - Città della Pieve"}});

  // The leading zero is part of the key: "01" is text, and a value passed through a number would
  // come back as "1" and match nothing. The same holds for the other tables with two-digit codes.
  inserisciCodiciPersonale(c, "tb_per_tpserv", "fs_tpserv_id", "fs_tpserv_desc",
                           {{"01", "Servizio di ruolo"},
                            {"02", "Servizio non di ruolo"},
                            {"03", "Servizio pre-ruolo riconosciuto"},
                            {"04", "Servizio in altro ordine di scuola"}});

  inserisciCodiciPersonale(c, "tb_per_tpatt", "fs_tpatt_id", "fs_tpatt_desc",
                           {{"01", "Attività didattica"},
                            {"02", "Attività di sostegno"},
                            {"03", "Insegnamento della religione cattolica"},
                            {"04", "Potenziamento dell'offerta formativa"},
                            {"05", "Attività alternativa alla religione cattolica"}});

  inserisciCodiciPersonale(c, "tb_gra_tipigra", "fs_tipigra_id", "fs_tipigra_desc",
                           {{"CO", "Posto comune"},
                            {"SO", "Posto di sostegno"},
                            {"LI", "Posto di lingua inglese"},
                            {"RC", "Religione cattolica"},
                            {"PO", "Posto di potenziamento"},
                            {"OD", "Organico di diritto ATA"}});

  // The rows are not in code order (A027 and A011 come last), so a list shown to the user needs
  // its own ordering.
  inserisciCodiciPersonale(c, "tb_per_clcon", "fs_clcon_id", "fs_clcon_desc",
                           {{"AAAA", "Scuola dell'infanzia"},
                            {"EEEE", "Scuola primaria"},
                            {"ADAA", "Sostegno scuola dell'infanzia"},
                            {"ADEE", "Sostegno scuola primaria"},
                            {"ADMM", "Sostegno scuola secondaria di I grado"},
                            {"A001", "Arte e immagine nella scuola secondaria di I grado"},
                            {"A022", "Italiano, storia, geografia nella scuola secondaria di I grado"},
                            {"A028", "Matematica e scienze"},
                            {"A030", "Musica nella scuola secondaria di I grado"},
                            {"A049", "Scienze motorie e sportive nella scuola secondaria di I grado"},
                            {"A060", "Tecnologia nella scuola secondaria di I grado"},
                            {"AA25", "Lingua straniera nella scuola secondaria di I grado (francese)"},
                            {"AB25", "Lingua straniera nella scuola secondaria di I grado (inglese)"},
                            {"A027", "Matematica e fisica"},
                            {"A011", "Discipline letterarie e latino"}});

  inserisciCodiciPersonale(c, "tb_gra_mans", "fs_mans_id", "fs_mans_desc",
                           {{"CS", "Collaboratore scolastico"},
                            {"AA", "Assistente amministrativo"},
                            {"AT", "Assistente tecnico"},
                            {"CO", "Cuoco"},
                            {"GU", "Guardarobiere"},
                            {"IF", "Infermiere"},
                            {"DS", "Direttore dei servizi generali e amministrativi"}});

  inserisciCodiciPersonale(c, "tb_per_prev", "fs_prev_id", "fs_prev_desc",
                           {{"01", "Iscritto INPS - Gestione dipendenti pubblici"},
                            {"02", "Iscritto INPS - Gestione privata"},
                            {"03", "Non iscritto a forme di previdenza obbligatoria"}});

  // The helper takes a braced list fixed in the source, while this one is known when the program
  // runs, hence the separate loop. An empty list simply leaves the table without rows.
  for (const dati::AziendaSanitaria& a : dati::aziendeSanitarie())
    c.inserisci("tb_per_usl", {{"fs_usl_id", a.id}, {"fs_usl_desc", a.descrizione}});

  // generaCompletamentoHost falls back on these codes for an employee with no payroll group and no
  // pay summary to take it from: "05" for outside staff, "02" for non-teaching staff, "01" for the
  // others. Renumbering here would leave those employees pointing at the wrong group. The
  // description column ends in _des in this table and the next, not in _desc.
  inserisciCodiciPersonale(c, "tb_sti_cod_liq", "fs_cod_liq_id", "fs_cod_liq_des",
                           {{"01", "DOCENTI A TEMPO INDETERMINATO"},
                            {"02", "ATA A TEMPO INDETERMINATO"},
                            {"03", "SUPPLENTI ANNUALI E FINO AL TERMINE"},
                            {"04", "SUPPLENTI BREVI E SALTUARI"},
                            {"05", "ESTRANEI ALL'AMMINISTRAZIONE"}});

  inserisciCodiciPersonale(c, "tb_sti_uff_liq", "fs_uff_liq_id", "fs_uff_liq_des",
                           {{"RTS054", "RAGIONERIA TERRITORIALE DELLO STATO DI PERUGIA"},
                            {"NOIPA", "SERVIZIO CEDOLINO UNICO NOIPA"},
                            {"SCUOLA", "ISTITUTO SCOLASTICO - PROGRAMMA ANNUALE"}});

  // Subject codes run from three to five letters (ITA, CAMPI, EDCIV), so code that cuts or pads
  // them to three would lose the match.
  inserisciCodiciPersonale(c, "tb_alu_mat", "fs_mat_id", "fs_mat_desc",
                           {{"CAMPI", "Campi di esperienza"},
                            {"ITA", "Italiano"},
                            {"STO", "Storia"},
                            {"GEO", "Geografia"},
                            {"MAT", "Matematica"},
                            {"SCI", "Scienze"},
                            {"ING", "Lingua inglese"},
                            {"FRA", "Seconda lingua comunitaria - francese"},
                            {"TEC", "Tecnologia"},
                            {"ART", "Arte e immagine"},
                            {"MUS", "Musica"},
                            {"MOT", "Educazione fisica"},
                            {"REL", "Religione cattolica"},
                            {"SOS", "Sostegno"},
                            {"EDCIV", "Educazione civica"}});
}

}  // namespace voved::demo
