// The employee of OpzioniDemo::nomiOltreWindows1252: a Romanian surname and name, whose "Ș" and "Ă"
// Windows-1252 cannot hold, a teacher of the school year.

#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

namespace {

// Passed to c.flusso as the number of the stream from which nuovaPersona draws below.
constexpr std::uint64_t Flusso_Nomi_Oltre_Windows1252 = 651;

}  // namespace

// Draws an ordinary person first, then overwrites the surname, name and sex, so the birth date and
// birthplace still come from the stream. The employee row goes in before the service row, which
// points back to it through the same id constant.
void generaNomiOltreWindows1252(Contesto& c) {
  if (!c.opzioni.nomiOltreWindows1252) return;
  Casuale x = c.flusso(Flusso_Nomi_Oltre_Windows1252);
  const int anno = c.opzioni.annoScolastico;
  // Both dates follow the school year: for 2024 they are 1 January 1969 and 31 December 1994, so
  // on 1 September 2024 a person born between them is 29 to 55 years old.
  Persona p = nuovaPersona(x, QDate(anno - 55, 1, 1), QDate(anno - 30, 12, 31));
  p.cognome = QStringLiteral("ȘTEFĂNESCU");
  p.nome = QStringLiteral("ȘTEFANIA");
  p.sesso = QLatin1Char('F');
  // Must come after the overrides above, because the code is computed from the surname, name,
  // birth date, sex and birthplace together; computed earlier, it would belong to the drawn names.
  // comuneNascita is dereferenced, so it must be set by now.
  p.codiceFiscale =
      codiceFiscale(p.cognome, p.nome, p.nascita, p.sesso, QString::fromLatin1(p.comuneNascita->catastale));
  inserisciDipendente(c, QString::fromLatin1(kDemoNomeOltreWindows1252), p, true,
                      {{"fs_dip_st_civ", "0"},
                       {"fs_dip_sosp_retr", "0"},
                       {"fs_dip_res_fraz", "0000"},
                       {"fs_dip_cod_liq", "03"},
                       {"fs_dip_email", QStringLiteral("s.stefanescu@scuola.it")}});
  // A teacher of the school year, so that the prints of the year list her.
  c.inserisci("tb_per_scol", {{"fs_scol_dip_id", QString::fromLatin1(kDemoNomeOltreWindows1252)},
                              {"fs_scol_prog", QStringLiteral("000001")},
                              {"fs_scol_anno1", QString::number(anno)},
                              {"fs_scol_anno2", QString::number(anno + 1)},
                              {"fd_scol_ini", QDate(anno, 9, 1)},
                              {"fd_scol_end", QDate(anno + 1, 6, 30)},
                              {"fd_scol_dec_eco", QDate(anno, 9, 1)},
                              {"fs_scol_sc_serv", "PGMM812011"},
                              {"fs_scol_doc_ata", "0"},
                              {"fs_scol_cat", "N08"},
                              {"fs_scol_autn", "DS"},
                              {"fs_scol_tpserv", "01"},
                              {"fs_scol_tposto", "CO"},
                              {"fs_scol_clcon", "A022"},
                              {"fs_scol_liv", "K6"},
                              {"fs_scol_pag", "00001"},
                              {"fs_scol_sit_prev", "02"},
                              {"fn_scol_ore_cont", 18.0},
                              {"fn_scol_ore_comp", 0.0},
                              {"fs_scol_catted", "2"},
                              {"fs_scol_pensione", "0"}});
  // Counts the one service row just inserted.
  ++c.riepilogo.servizi;
}

}  // namespace voved::demo
