/*
 * Builds people for the demo and turns them into staff rows. nuovaPersona draws one at random and
 * personaFissa takes the given facts, and both derive the tax code from the finished data. A
 * Persona points to its municipalities without owning them, so those must outlive it.
 */
#include "voved/demo_persone.h"

#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"

namespace voved::demo {

Persona nuovaPersona(Casuale& casuale, const QDate& natoDa, const QDate& natoA) {
  Persona p;
  p.sesso = casuale.probabilita(0.5) ? QLatin1Char('F') : QLatin1Char('M');
  p.cognome = casuale.scegli(dati::cognomi());
  // The sex must be drawn first, since it chooses the list of names.
  p.nome = casuale.scegli(p.sesso == QLatin1Char('F') ? dati::nomiFemminili() : dati::nomiMaschili());
  p.nascita = casuale.data(natoDa, natoA);
  const auto& comuni = dati::comuni();
  // Most people were born and live near the school.
  p.comuneNascita =
      &comuni.at(casuale.probabilita(0.6) ? casuale.intero(0, 5) : casuale.intero(0, int(comuni.size()) - 1));
  // Index 0 to 4 in 85 cases out of 100, otherwise from 5 to the last, so the list needs at least
  // six entries.
  p.comuneResidenza = &comuni.at(casuale.probabilita(0.85) ? casuale.intero(0, 4)
                                                           : casuale.intero(5, int(comuni.size()) - 1));
  p.indirizzo = casuale.scegli(dati::vie()) + QLatin1Char(' ') + QString::number(casuale.intero(1, 120));
  p.codiceFiscale =
      codiceFiscale(p.cognome, p.nome, p.nascita, p.sesso, QString::fromLatin1(p.comuneNascita->catastale));
  // The two numbers fill the markers in turn: 20 and 1234567 give "320 1234567".
  p.telefono = QStringLiteral("3%1 %2").arg(casuale.intero(20, 49)).arg(casuale.intero(1000000, 9999999));
  return p;
}

// Keeps the address of `nascita`, so a temporary must not be passed. Street address and telephone
// stay empty.
Persona personaFissa(const QString& cognome, const QString& nome, QChar sesso, const QDate& natoIl,
                     const dati::Comune& nascita) {
  Persona p;
  p.cognome = cognome;
  p.nome = nome;
  p.sesso = sesso;
  p.nascita = natoIl;
  p.comuneNascita = &nascita;
  p.comuneResidenza = &nascita;
  p.codiceFiscale = codiceFiscale(cognome, nome, natoIl, sesso, QString::fromLatin1(nascita.catastale));
  return p;
}

// inserisciDipendente already writes these four columns; passing this list as its `altri` would
// name them twice.
QList<QPair<QString, QVariant>> anagraficaDipendente(const Persona& p) {
  return {{QStringLiteral("fs_dip_sex"), QString(p.sesso)},
          {QStringLiteral("fd_dip_dnasc"), p.nascita},
          {QStringLiteral("fs_dip_cnasc_id"), QString::fromLatin1(p.comuneNascita->id)},
          {QStringLiteral("fs_dip_cod_fisc"), p.codiceFiscale}};
}

// An unknown id falls back to the first municipality instead of failing, so a mistyped one goes
// unnoticed. The list must not be empty.
const dati::Comune& comuneDemo(const char* id) {
  for (const dati::Comune& comune : dati::comuni())
    if (qstrcmp(comune.id, id) == 0) return comune;
  return dati::comuni().first();
}

void inserisciDipendente(Contesto& c, const QString& id, const Persona& p, bool docente,
                         const QList<QPair<QString, QVariant>>& altri) {
  QList<QPair<QString, QVariant>> valori{
      {QStringLiteral("fs_dip_id"), id},
      {QStringLiteral("fs_dip_cogn"), p.cognome},
      {QStringLiteral("fs_dip_nome"), p.nome},
      {QStringLiteral("fs_dip_sex"), QString(p.sesso)},
      {QStringLiteral("fd_dip_dnasc"), p.nascita},
      {QStringLiteral("fs_dip_cnasc_id"), QString::fromLatin1(p.comuneNascita->id)},
      {QStringLiteral("fs_dip_cod_fisc"), p.codiceFiscale},
      {QStringLiteral("fs_dip_doc_ata"), docente ? QStringLiteral("D") : QStringLiteral("A")},
      {QStringLiteral("fs_dip_estr_amm"), QStringLiteral("N")},
      {QStringLiteral("fs_dip_sosp"), QStringLiteral("0")},
      {QStringLiteral("fs_dip_res_via"), p.indirizzo},
      {QStringLiteral("fs_dip_res_comune"), QString::fromLatin1(p.comuneResidenza->id)},
      {QStringLiteral("fs_dip_res_cap"), QString::fromLatin1(p.comuneResidenza->cap)},
      {QStringLiteral("fs_dip_res_tel"), p.telefono},
      {QStringLiteral("fs_dip_com_fis"), QString::fromLatin1(p.comuneResidenza->id)}};
  // Appended with no check for duplicates, so `altri` should hold just columns absent from the
  // list above, which includes fs_dip_com_fis.
  valori += altri;
  c.inserisci(QStringLiteral("tb_cnl_dip"), valori);
  c.riepilogo.dipendenti += 1;
}

}  // namespace voved::demo
