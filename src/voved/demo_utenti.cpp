/*
 * Fills the demo database with its base registries: places, schools, signatories, paying bodies
 * and holidays. The rows come from the shared lists in dati and from small fixed arrays, and reach
 * their tables through c.inserisci as pairs of column name and value. Besides the rows, it leaves
 * the ids of the five schools in c.scuole and their count in c.riepilogo. generaVariazioni picks
 * its two schools from that list by position, so this code has to run before it.
 */
#include "voved/demo_aree.h"
#include "voved/demo_dati.h"

namespace voved::demo {

// Ids are appended to c.scuole without clearing it first, so the context should arrive with that
// list empty: a second call on the same context would make the count ten instead of five.
void generaUtenti(Contesto& c) {
  for (const dati::Comune& comune : dati::comuni())
    c.inserisci("tb_usr_comuni", {{"fs_comuni_id", comune.id},
                                  {"fs_comuni_desc", comune.nome},
                                  {"fs_comuni_pr", comune.provincia},
                                  {"fs_comuni_cap", comune.cap},
                                  {"fs_comuni_codcat", comune.catastale},
                                  {"fs_comuni_sta_id", "100"}});

  // Ids are text padded with zeros to four digits, so the leading zeros are part of the value.
  c.inserisci("tb_usr_fraz", {{"fs_fraz_id", "0001"}, {"fs_fraz_desc", "PONTE SAN GIOVANNI"}});
  c.inserisci("tb_usr_fraz", {{"fs_fraz_id", "0002"}, {"fs_fraz_desc", "SAN SISTO"}});
  c.inserisci("tb_usr_fraz", {{"fs_fraz_id", "0003"}, {"fs_fraz_desc", "CASTEL DEL PIANO"}});
  // The counter holds the number of municipalities just inserted and follows the length of the
  // list by itself.
  c.inserisci("tb_usr_seq",
              {{"fs_seq_id", "tb_usr_comuni"}, {"fs_seq_next", QString::number(dati::comuni().size())}});
  // This counter is a literal that matches the last hamlet id, "0003"; adding a hamlet above means
  // raising it by hand.
  c.inserisci("tb_usr_seq", {{"fs_seq_id", "tb_usr_fraz"}, {"fs_seq_next", "3"}});

  struct Scuola {
    const char* id;
    const char* tipo;
    const char* nome;
    const char* codMec;
    const char* codFis;  // only the institute has its own tax code
    const char* ordine;
    const char* indirizzo;
  };
  // The order matters: generaVariazioni takes position 0 as the institute and position 4 as its
  // seat, so a new school belongs at the end.
  static const Scuola scuole[] = {
      {"0001", "ISTITUTO COMPRENSIVO", "I.C. PERUGIA 12 \"G. PASCOLI\"", "PGIC81200X", "94152430547", "IC",
       "VIA DEI PRIORI 14"},
      {"0002", "SCUOLA DELL'INFANZIA", "INFANZIA \"IL GIRASOLE\"", "PGAA81201T", nullptr, "AA",
       "VIA VERDI 3"},
      {"0003", "SCUOLA PRIMARIA", "PRIMARIA \"GIOVANNI PASCOLI\"", "PGEE812012", nullptr, "EE",
       "VIA PASCOLI 22"},
      {"0004", "SCUOLA PRIMARIA", "PRIMARIA \"SAN SISTO\"", "PGEE812023", nullptr, "EE", "VIA DEL LAVORO 8"},
      {"0005", "SCUOLA SECONDARIA I GRADO", "SECONDARIA I GRADO \"A. FOGAZZARO\"", "PGMM812011", nullptr,
       "MM", "VIALE EUROPA 40"},
  };
  for (const Scuola& s : scuole) {
    c.inserisci("tb_usr_user", {{"fs_user_id", s.id},
                                {"fs_user_tipo", s.tipo},
                                {"fs_user_nome", s.nome},
                                {"fs_user_cod_mec", s.codMec},
                                {"fs_user_cod_mecd", QVariant()},
                                {"fs_user_cod_fis", s.codFis ? QVariant(s.codFis) : QVariant()},
                                {"fs_user_com_id", "0001"},
                                {"fs_user_ordine", s.ordine},
                                {"fs_user_indi", s.indirizzo},
                                {"fs_user_cap", "06121"},
                                {"fs_user_tel", "075 5721" + QString(s.id).right(3)},
                                {"fs_user_fax", "075 5729" + QString(s.id).right(3)},
                                {"fs_user_email", QString(s.codMec).toLower() + "@istruzione.it"},
                                {"fs_user_sito", "www.icperugia12.edu.it"}});
    // Keeps the array's order, on which the lookups by position depend.
    c.scuole << s.id;
  }
  c.riepilogo.scuole = int(c.scuole.size());

  // These schools stay out of c.scuole, so they are neither counted in the summary nor given
  // variations.
  for (const dati::ScuolaServizio& s : dati::scuoleDiServizio())
    c.inserisci("tb_usr_scuole", {{"fs_scuole_id", s.codice}, {"fs_scuole_desc", s.descrizione}});

  c.inserisci("tb_alu_firme", {{"fs_firme_id", "0001"},
                               {"fs_firme_desc", "IL DIRIGENTE SCOLASTICO"},
                               {"fs_firme_nome", "Prof.ssa Anna Maria Bellucci"}});
  c.inserisci("tb_alu_firme", {{"fs_firme_id", "0002"},
                               {"fs_firme_desc", "IL DIRETTORE DEI SERVIZI GEN. E AMM.VI"},
                               {"fs_firme_nome", "Dott. Marco Ceccarelli"}});
  c.inserisci("tb_alu_firme", {{"fs_firme_id", "0003"},
                               {"fs_firme_desc", "IL COLLABORATORE VICARIO"},
                               {"fs_firme_nome", "Prof. Luigi Pieroni"}});

  struct Ente {
    const char* id;
    const char* descrizione;
  };
  // Ids here have five digits, unlike the four used for schools and signatories.
  static const Ente enti[] = {
      {"00001", "MINISTERO DELL'ECONOMIA E DELLE FINANZE - NOIPA"},
      {"00002", "ISTITUTO SCOLASTICO - BILANCIO DELLA SCUOLA"},
      {"00003", "REGIONE UMBRIA"},
      {"00004", "COMUNE DI PERUGIA"},
  };
  for (const Ente& e : enti)
    c.inserisci("tb_usr_enti", {{"fs_enti_id", e.id}, {"fs_enti_desc", e.descrizione}});

  // The national holidays that fall on the same day every year, and the feast of the city's patron
  // saint (29 January in Perugia).
  struct Festivo {
    // Day comes before month, the reverse of the order QDate takes: {29, 1} is 29 January.
    int giorno, mese;
    const char* descrizione;
  };
  // Kept in calendar order. The ids come from the position, so inserting a holiday in the middle
  // shifts the ids of those after it.
  static const Festivo festivi[] = {{1, 1, "Capodanno"},
                                    {6, 1, "Epifania"},
                                    {29, 1, "San Costanzo, patrono di Perugia"},
                                    {25, 4, "Festa della Liberazione"},
                                    {1, 5, "Festa del Lavoro"},
                                    {2, 6, "Festa della Repubblica"},
                                    {15, 8, "Assunzione di Maria"},
                                    {1, 11, "Ognissanti"},
                                    {8, 12, "Immacolata Concezione"},
                                    {25, 12, "Natale"},
                                    {26, 12, "Santo Stefano"}};
  // Incremented before it is formatted, so ids start at "0001". The third entry, {29, 1}, is
  // stored as id "0003", day "29" and month "01", and the last of the eleven gets "0011".
  int n = 0;
  for (const Festivo& f : festivi)
    c.inserisci("tb_usr_holiday",
                {{"fs_hday_id", QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'))},
                 {"fs_hday_giorno", QStringLiteral("%1").arg(f.giorno, 2, 10, QLatin1Char('0'))},
                 {"fs_hday_mese", QStringLiteral("%1").arg(f.mese, 2, 10, QLatin1Char('0'))},
                 {"fs_hday_desc", f.descrizione}});
}

}  // namespace voved::demo
