#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

void generaPersonale(Contesto& c) {
  const int quanti = 60 * std::max(1, c.opzioni.scala);
  const int anno = c.opzioni.annoScolastico;
  for (int i = 1; i <= quanti; ++i) {
    const Persona p = nuovaPersona(c.casuale, QDate(anno - 64, 1, 1), QDate(anno - 24, 12, 31));
    const QString id = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    // About three teachers in four; a few external staff and a few suspended.
    const bool docente = c.casuale.probabilita(0.75);
    c.inserisci("tb_cnl_dip",
                {{"fs_dip_id", id},
                 {"fs_dip_cogn", p.cognome},
                 {"fs_dip_nome", p.nome},
                 {"fs_dip_sex", QString(p.sesso)},
                 {"fd_dip_dnasc", p.nascita},
                 {"fs_dip_cnasc_id", p.comuneNascita->id},
                 {"fs_dip_cod_fisc", p.codiceFiscale},
                 {"fs_dip_doc_ata", docente ? "D" : "A"},
                 {"fs_dip_estr_amm", c.casuale.probabilita(0.05) ? "S" : "N"},
                 {"fs_dip_sosp", c.casuale.probabilita(0.03) ? "1" : "0"},
                 {"fs_dip_res_via", p.indirizzo},
                 {"fs_dip_res_comune", p.comuneResidenza->id},
                 {"fs_dip_res_cap", p.comuneResidenza->cap},
                 {"fs_dip_res_tel", p.telefono},
                 {"fs_dip_email", QString(p.nome.left(1) + QLatin1Char('.') + p.cognome)
                                          .toLower()
                                          .remove(QLatin1Char(' '))
                                          .remove(QLatin1Char('\'')) +
                                      QStringLiteral("@scuola.it")},
                 {"fs_dip_cod_st", QStringLiteral("%1").arg(1000 + i, 10, 10, QLatin1Char('0'))}});
    c.dipendenti << id;
  }
  c.riepilogo.dipendenti = quanti;
}

}  // namespace voved::demo

namespace voved::demo {

void generaTipiAssenza(Contesto& c) {
  struct Tipo {
    const char* codice;
    const char* descrizione;
    const char* totale;
  };
  static const Tipo tipi[] = {
      {"FE", "Ferie", "FE"},
      {"FS", "Festività soppresse", "FE"},
      {"MA", "Malattia", "MA"},
      {"IN", "Infortunio sul lavoro", "MA"},
      {"MAO", "Astensione obbligatoria per maternità", "MT"},
      {"CP", "Congedo parentale", "MT"},
      {"PP", "Permesso retribuito per motivi personali", "PR"},
      {"PL104", "Permesso Legge 104/92", "PR"},
      {"PS", "Permesso per diritto allo studio", "PR"},
      {"RC", "Riposo compensativo", "RC"},
      {"SC", "Sciopero", "SC"},
      {"AS", "Aspettativa senza assegni", "AS"},
  };
  for (const Tipo& t : tipi)
    c.inserisci("tb_per_assen",
                {{"fs_assen_cod", t.codice}, {"fs_assen_desc", t.descrizione}, {"fs_assen_c_tot", t.totale}});
}

}  // namespace voved::demo
