#include "voved/demo_aree.h"
#include "voved/demo_dati.h"

namespace voved::demo {

void generaUtenti(Contesto& c) {
  for (const dati::Comune& comune : dati::comuni())
    c.inserisci("tb_usr_comuni", {{"fs_comuni_id", comune.id},
                                  {"fs_comuni_desc", comune.nome},
                                  {"fs_comuni_pr", comune.provincia},
                                  {"fs_comuni_cap", comune.cap},
                                  {"fs_comuni_codcat", comune.catastale},
                                  {"fs_comuni_sta_id", "100"}});

  c.inserisci("tb_usr_fraz", {{"fs_fraz_id", "000001"}, {"fs_fraz_desc", "PONTE SAN GIOVANNI"}});
  c.inserisci("tb_usr_fraz", {{"fs_fraz_id", "000002"}, {"fs_fraz_desc", "SAN SISTO"}});
  c.inserisci("tb_usr_fraz", {{"fs_fraz_id", "000003"}, {"fs_fraz_desc", "CASTEL DEL PIANO"}});

  struct Scuola {
    const char* id;
    const char* tipo;
    const char* nome;
    const char* codMec;
    const char* codFis;  // only the institute has its own tax code
    const char* ordine;
    const char* indirizzo;
  };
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
                                {"fs_user_com_id", "054039"},
                                {"fs_user_ordine", s.ordine},
                                {"fs_user_indi", s.indirizzo},
                                {"fs_user_cap", "06121"},
                                {"fs_user_tel", "075 5721" + QString(s.id).right(3)},
                                {"fs_user_fax", "075 5729" + QString(s.id).right(3)},
                                {"fs_user_email", QString(s.codMec).toLower() + "@istruzione.it"},
                                {"fs_user_sito", "www.icperugia12.edu.it"}});
    c.scuole << s.id;
  }
  c.riepilogo.scuole = int(c.scuole.size());
}

}  // namespace voved::demo
