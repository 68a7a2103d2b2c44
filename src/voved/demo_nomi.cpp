// The employee of OpzioniDemo::nomiOltreWindows1252: a Romanian surname and name, whose "Ș" and "Ă"
// Windows-1252 cannot hold.

#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

namespace {

constexpr std::uint64_t Flusso_Nomi_Oltre_Windows1252 = 651;

}  // namespace

void generaNomiOltreWindows1252(Contesto& c) {
  if (!c.opzioni.nomiOltreWindows1252) return;
  Casuale x = c.flusso(Flusso_Nomi_Oltre_Windows1252);
  const int anno = c.opzioni.annoScolastico;
  Persona p = nuovaPersona(x, QDate(anno - 55, 1, 1), QDate(anno - 30, 12, 31));
  p.cognome = QStringLiteral("ȘTEFĂNESCU");
  p.nome = QStringLiteral("ȘTEFANIA");
  p.sesso = QLatin1Char('F');
  p.codiceFiscale =
      codiceFiscale(p.cognome, p.nome, p.nascita, p.sesso, QString::fromLatin1(p.comuneNascita->catastale));
  inserisciDipendente(c, QString::fromLatin1(kDemoNomeOltreWindows1252), p, true,
                      {{"fs_dip_st_civ", "0"},
                       {"fs_dip_sosp_retr", "0"},
                       {"fs_dip_res_fraz", "0000"},
                       {"fs_dip_cod_liq", "03"},
                       {"fs_dip_email", QStringLiteral("s.stefanescu@scuola.it")}});
}

}  // namespace voved::demo
