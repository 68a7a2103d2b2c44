/*
 * Writes the generated staff into tb_cnl_dip, 60 employees for each unit of the scale option.
 * generaPersonale draws the person and the role flags from the shared stream c.casuale, and the
 * rest of the row from a second stream that it also hands to frazione and datiContabili.
 * Successive draws share a stream's state, so adding, dropping or reordering one changes the
 * values that follow. Stored employees also go into c.personale, which the attendance generator
 * reads, so the staff must come first.
 */
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

namespace {

using Campo = QPair<QString, QVariant>;

// ABI codes of a few banks, and of the post office.
const char* const banche[] = {"03069", "02008", "01030", "05034", "06230", "08871"};
const char* const poste = "07601";

// The digits stay text, so leading zeros survive; a `quante` of zero or less gives an empty
// string.
QString cifrePersonale(Casuale& casuale, int quante) {
  QString s;
  for (int i = 0; i < quante; ++i) s += QLatin1Char(char('0' + casuale.intero(0, 9)));
  return s;
}

// Takes the first health authority of the municipality's province, or null when none matches. The
// pointer goes into the list itself, which must outlive its use.
const dati::AziendaSanitaria* aziendaSanitariaDipendente(const dati::Comune& comune) {
  for (const auto& a : dati::aziendeSanitarie())
    if (qstrcmp(a.provincia, comune.provincia) == 0) return &a;
  return nullptr;
}

}  // namespace

// For suspended staff the pay code alternates by thirties: i = 12 gives 1 + 0 % 2 = 1, i = 42
// gives 1 + 1 % 2 = 2. The number of draws from `x` varies with role and payment mode.
QList<QPair<QString, QVariant>> datiContabili(Casuale& x, int i, const Dipendente& d, bool sospeso,
                                              const dati::Comune& residenza) {
  QString liquidazione = QStringLiteral("05");
  QString ufficio = QStringLiteral("SCUOLA");
  if (!d.estraneo) {
    if (d.diRuolo) {
      liquidazione = d.docente ? QStringLiteral("01") : QStringLiteral("02");
      ufficio = QStringLiteral("RTS054");
    } else {
      liquidazione = x.probabilita(0.6) ? QStringLiteral("03") : QStringLiteral("04");
      ufficio = QStringLiteral("NOIPA");
    }
  }
  // Every payment mode in every twenty-five employees; otherwise mostly by bank.
  const int r = i % 25 == 5 ? 95 : i % 25 == 18 ? 99 : x.intero(0, 99);
  // The fixed r = 95 falls in the "0" band and r = 99 in the "3" band. For the other employees the
  // four bands span 72, 18, 6 and 4 values out of 100.
  const QString modo = r < 72   ? QStringLiteral("1")
                       : r < 90 ? QStringLiteral("2")
                       : r < 96 ? QStringLiteral("0")
                                : QStringLiteral("3");
  // Modes "0" and "3" leave these as empty variants, so the bank columns are Null.
  QVariant abi, cab, conto, paese, controllo, cin;
  if (modo == QLatin1String("1") || modo == QLatin1String("2")) {
    const bool posta = modo == QLatin1String("2");
    // The upper bound is inclusive and must stay one below the number of entries in `banche`.
    const char* banca = posta ? poste : banche[x.intero(0, 5)];
    const QString cabBanca = posta ? QStringLiteral("03000")
                                   : QStringLiteral("%1").arg(x.intero(3000, 39999), 5, 10, QLatin1Char('0'));
    const QString numero = QStringLiteral("0000") + cifrePersonale(x, 8);
    // The CIN letter is drawn, not computed. With 5 digits of ABI, 5 of CAB and 12 of account the
    // BBAN has 23 characters.
    const QString bban = QLatin1Char(char('A' + x.intero(0, 25))) + QLatin1String(banca) + cabBanca + numero;
    abi = QString::fromLatin1(banca);
    cab = cabBanca;
    conto = numero;
    paese = QStringLiteral("IT");
    controllo = cifreControlloIban(bban);
    cin = bban.left(1);  // the IBAN keeps its CIN alone: ABI, CAB and account have columns of their own
  }
  const QString contratto = d.estraneo  ? QStringLiteral("03")
                            : d.diRuolo ? QStringLiteral("01")
                                        : QStringLiteral("02");
  // Suspended staff alternate between suspended pay and wholly suspended.
  return {
      {"fs_dip_sosp_retr", sospeso ? QString::number(1 + (i / 30) % 2) : QStringLiteral("0")},
      {"fs_dip_cod_liq", liquidazione},
      {"fs_dip_com_fis", QString::fromLatin1(residenza.id)},  // the municipality's code, as VOVED keeps it
      {"fs_dip_mod_pag", modo},
      {"fs_dip_banca", abi},
      {"fs_dip_age_cod_id", cab},
      {"fs_dip_num_c_c", conto},
      {"fs_dip_ib_copa", paese},
      {"fs_dip_ib_c1", controllo},
      {"fs_dip_ib_c2", cin},
      {"fs_dip_uff_liq_id", ufficio},
      {"fs_dip_cod_inps", d.estraneo ? QVariant() : QVariant(QLatin1Char('5') + cifrePersonale(x, 9))},
      {"fs_dip_cod_contr", contratto},
      {"fs_dip_tipo_contr", d.estraneo ? QStringLiteral("99") : contratto},
      {"fs_dip_qual_assic", d.estraneo ? QVariant() : QVariant(d.docente ? "2" : "1")}};
}

namespace {

// The short circuit makes the first draw only for municipality "0001"; other municipalities leave
// `x` untouched.
QString frazione(Casuale& x, const dati::Comune& comune) {
  // Only the city has hamlets; a code of value 0 stands for none.
  if (qstrcmp(comune.id, "0001") == 0 && x.probabilita(0.4))
    return QStringLiteral("000%1").arg(x.intero(1, 3));
  return QStringLiteral("0000");
}

}  // namespace

// Computes the remainder by 97 with the check digits taken as 00 and the country code moved to the
// end. `bban` must hold just digits and capital letters, which count from A = 10 to Z = 35.
QString cifreControlloIban(const QString& bban) {
  const QString riordinato = bban + QStringLiteral("IT00");
  int resto = 0;
  for (QChar ch : riordinato) {
    const int v = ch.isDigit() ? ch.digitValue() : ch.toLatin1() - 'A' + 10;
    // A letter adds two decimal digits, hence the factor 100: remainder 5 followed by T (29) gives
    // 529, and 529 % 97 = 44. Reducing at each step keeps the value within an int.
    resto = (v >= 10 ? resto * 100 : resto * 10) + v;
    resto %= 97;
  }
  // The remainder is 0 to 96, so the result lies between 2 and 98 and may need padding: 95 gives
  // "03".
  return QStringLiteral("%1").arg(98 - resto, 2, 10, QLatin1Char('0'));
}

void generaPersonale(Contesto& c) {
  const int quanti = 60 * std::max(1, c.opzioni.scala);
  const int anno = c.opzioni.annoScolastico;
  // The host's staff ids are four digits; longer only when four cannot number everybody.
  const int larghezza = quanti <= 9999 ? 4 : 6;
  Casuale x = c.flusso(1);
  const auto& comuni = dati::comuni();
  for (int i = 1; i <= quanti; ++i) {
    const Persona p = nuovaPersona(c.casuale, QDate(anno - 64, 1, 1), QDate(anno - 24, 12, 31));
    const QString id = QStringLiteral("%1").arg(i, larghezza, 10, QLatin1Char('0'));
    // About three teachers in four; a few external staff and a few suspended, at least one of each
    // in every twenty and thirty.
    // External staff are experts who teach.
    bool docente = c.casuale.probabilita(0.75);
    // The draw stands before the fixed case so that it is made for every employee; with the
    // operands swapped, employees 7, 27 and so on would skip it and shift the later values of
    // c.casuale.
    const bool estraneo = c.casuale.probabilita(0.05) || i % 20 == 7;
    const bool sospeso = c.casuale.probabilita(0.03) || i % 30 == 12;
    docente = docente || estraneo;
    Dipendente d{id, docente, estraneo, !estraneo && x.probabilita(0.7), p.sesso, p.nascita};

    // A braced list is evaluated left to right, so fs_dip_npsf_dpt is drawn before the hamlet.
    QList<QPair<QString, QVariant>> riga = {
        {"fs_dip_id", id},
        {"fs_dip_npsf_dpt", estraneo ? QVariant() : QVariant(QString::number(x.intero(10000000, 99999999)))},
        {"fs_dip_cogn", p.cognome},
        {"fs_dip_nome", p.nome},
        {"fs_dip_sex", QString(p.sesso)},
        {"fd_dip_dnasc", p.nascita},
        {"fs_dip_cnasc_id", p.comuneNascita->id},
        {"fs_dip_cod_fisc", p.codiceFiscale},
        {"fs_dip_doc_ata", docente ? "D" : "A"},
        {"fs_dip_estr_amm", estraneo ? "S" : "N"},
        {"fs_dip_sosp", sospeso ? "1" : "0"},
        {"fs_dip_res_via", p.indirizzo},
        {"fs_dip_res_comune", p.comuneResidenza->id},
        {"fs_dip_res_cap", p.comuneResidenza->cap},
        {"fs_dip_res_fraz", frazione(x, *p.comuneResidenza)},
        {"fs_dip_res_tel", p.telefono},
        {"fs_dip_email", QString(p.nome.left(1) + QLatin1Char('.') + p.cognome)
                                 .toLower()
                                 .remove(QLatin1Char(' '))
                                 .remove(QLatin1Char('\'')) +
                             QStringLiteral("@scuola.it")},
        {"fs_dip_cod_st", QStringLiteral("%1").arg(1000 + i, 10, 10, QLatin1Char('0'))}};

    const int stato = x.intero(0, 99);
    riga << Campo("fs_dip_st_civ", stato < 30   ? QVariant("0")
                                   : stato < 80 ? QVariant("1")
                                   : stato < 88 ? QVariant("2")
                                   : stato < 94 ? QVariant("3")
                                   : stato < 98 ? QVariant("4")
                                                : QVariant());
    // A quarter of the staff have a domicile of their own, away from their residence.
    QVariant recComune, recCap, recFraz, recVia, recTel;
    // Without a domicile the five columns stay Null. The draw below picks among the first six
    // municipalities, so the list needs at least six.
    if (x.probabilita(0.25)) {
      const dati::Comune& domicilio = comuni.at(x.intero(0, 5));
      recComune = QString::fromLatin1(domicilio.id);
      recCap = QString::fromLatin1(domicilio.cap);
      recFraz = frazione(x, domicilio);
      recVia = x.scegli(dati::vie()) + QLatin1Char(' ') + QString::number(x.intero(1, 80));
      recTel = QStringLiteral("075 %1").arg(x.intero(5000000, 5999999));
    }
    riga << Campo("fs_dip_rec_comune", recComune) << Campo("fs_dip_rec_cap", recCap)
         << Campo("fs_dip_rec_fraz", recFraz) << Campo("fs_dip_rec_via", recVia)
         << Campo("fs_dip_rec_tel", recTel);
    const dati::AziendaSanitaria* asl = aziendaSanitariaDipendente(*p.comuneResidenza);
    riga << Campo("fs_dip_usl",
                  asl && !x.probabilita(0.05) ? QString::fromLatin1(asl->id) : QStringLiteral("000"));
    riga.append(datiContabili(x, i, d, sospeso, *p.comuneResidenza));

    c.inserisci("tb_cnl_dip", riga);
    c.dipendenti << id;
    c.personale << d;
  }
  // Assigns the total, whereas inserisciDipendente adds one to it, so employees stored that way
  // before this call would drop out of the count.
  c.riepilogo.dipendenti = quanti;
}

}  // namespace voved::demo
