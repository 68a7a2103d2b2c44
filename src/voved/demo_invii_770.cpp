// The Modello 770 of the fiscal year 2013 (OpzioniDemo::modelli770): the payees of that year with
// their staff rows, the CUDs (model "0002") that the institute released for them in December, the
// INPS withholding rows of 2013 by liquidation code and the family declarations of 2013. From a
// stream of its own.

#include "voved/codice_fiscale.h"
#include "voved/demo.h"
#include "voved/demo_aree.h"
#include "voved/demo_dati.h"

#include "platform/db/connessione.h"

#include <QDate>

#include <cmath>

namespace voved::demo {

namespace {

using Campo = QPair<QString, QVariant>;

const QString kAnno = QStringLiteral("2013");
const QString kMese = QStringLiteral("12");
const QString kModulo = QStringLiteral("0002");
const QString kFiscale = QStringLiteral("0001");
const QString kPrevidenziale = QStringLiteral("0002");

QString quattroCifre(int n) {
  return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// An amount as the CUD keeps it: "1.234,50".
QString importo770(double valore) {
  const qint64 centesimi = std::llround(std::fabs(valore) * 100.0);
  QString intero = QString::number(centesimi / 100);
  for (qsizetype i = intero.size() - 3; i > 0; i -= 3) intero.insert(i, QLatin1Char('.'));
  return (valore < 0 ? QStringLiteral("-") : QString()) + intero + QLatin1Char(',') +
         QStringLiteral("%1").arg(centesimi % 100, 2, 10, QLatin1Char('0'));
}

// One payee of 2013 and what the CUD shows.
struct Percipiente {
  const char* id;
  const char* cognome;  // UTF-8
  const char* nome;
  char sesso;
  QDate nascita;
  int nascitaComune;    // index in dati::comuni()
  int residenzaComune;  // index in dati::comuni()
  const char* via;
  const char* telefono;
  const char* estrAmm;  // "N", "S" or nullptr for Null
  const char* gruppo;   // fs_dip_cod_liq, nullptr for Null
  bool docente;
};

// The payees: the head of the institute; an employee with the family of two declarations, three
// annotations and three INPDAP sections, whose record needs a continuation; an employee with an
// accented surname, family deductions and no declaration of 2013, INPS data to rectify and two
// INPDAP sections; a collaborator; one whose amounts add up to 0; one without CUD; one whose
// category is Null; three self-employed payees.
const Percipiente kPercipienti[] = {
    {"007701", "FALCINELLI", "ROBERTO", 'M', QDate(1958, 3, 12), 0, 0, "VIA DEL BOVARO 7", "06/1234-567", "N",
     "01", true},
    {"007702", "BARTOLINI", "CHIARA", 'F', QDate(1971, 11, 4), 2, 1, "VIA SAN FRANCESCO 21", "075 812345",
     "N", "01", true},
    {"007703", "CANTÙ", "NICOLÒ", 'M', QDate(1966, 6, 30), 7, 0, "VIA DELLA PERGOLA 3", "075 573311", "N",
     "02", false},
    {"007704", "MARIOTTI", "ELENA", 'F', QDate(1980, 2, 18), 0, 3, "VIA ROMA 45", "075 829911", "N", "03",
     true},
    {"007705", "PACIOTTI", "LUCA", 'M', QDate(1985, 9, 9), 4, 4, "VIA GARIBALDI 2", "075 840022", "N", "03",
     true},
    {"007706", "RADICCHI", "SILVIA", 'F', QDate(1990, 1, 23), 0, 0, "VIA PINTURICCHIO 18", "075 572200", "N",
     "03", true},
    {"007707", "TOCCACELI", "PAOLO", 'M', QDate(1962, 12, 1), 5, 2, "VIA XX SETTEMBRE 60", "075 230011",
     nullptr, nullptr, false},
    {"007708", "BIAGIOLI", "MARCO", 'M', QDate(1975, 4, 14), 0, 0, "VIA MAZZINI 9", "075 500123", "S",
     nullptr, true},
    {"007709", "CECCARINI", "ANNA", 'F', QDate(1968, 8, 27), 6, 5, "VIA CAVOUR 33", "075 500456", "S",
     nullptr, true},
    {"007710", "DONNINI", "GIULIA", 'F', QDate(1983, 5, 5), 1, 1, "VIA ASSISANA 12", "075 500789", "S",
     nullptr, true},
};

struct Scrittore {
  Contesto& c;
  QString dip;
  QString scuola;  // fs_stm_key: the school that released the CUD
  int progressivo = 0;

  void valore(const QString& key2, const QString& gruppo, const QString& campo, const QString& sub,
              const QString& testo) {
    c.inserisci(QStringLiteral("tb_sti_st_mod"),
                {{QStringLiteral("fs_stm_dip_id"), dip},
                 {QStringLiteral("fs_stm_key"), scuola},
                 {QStringLiteral("fs_stm_anno"), kAnno},
                 {QStringLiteral("fs_stm_anno_sel"), kAnno},
                 {QStringLiteral("fs_stm_mese"), kMese},
                 {QStringLiteral("fs_stm_key1"), quattroCifre(++progressivo)},
                 {QStringLiteral("fs_stm_key2"), key2},
                 {QStringLiteral("fs_stm_stbst_id"), kModulo},
                 {QStringLiteral("fs_stm_gru"), gruppo},
                 {QStringLiteral("fs_stm_stbcam_id"), campo},
                 {QStringLiteral("fs_stm_scam"), sub},
                 {QStringLiteral("fs_stm_cam_s"), testo}});
  }
  // A field of the fiscal part, main row.
  void fiscale(int campo, const QString& testo, int sub = 1) {
    valore(QStringLiteral("0001"), kFiscale, quattroCifre(campo), quattroCifre(sub), testo);
  }
  void fiscale(int campo, double ammontare, int sub = 1) { fiscale(campo, importo770(ammontare), sub); }
  // A field of the social-security part under row key `key2`.
  void previdenziale(int campo, const QString& testo, int sub = 1, int riga = 1) {
    valore(quattroCifre(riga), kPrevidenziale, quattroCifre(campo), quattroCifre(sub), testo);
  }
  void previdenziale(int campo, double ammontare, int riga = 1) {
    previdenziale(campo, importo770(ammontare), 1, riga);
  }
};

// The personal data of the CUD, as the staff row holds them.
void anagrafe(Scrittore& s, const Percipiente& p, const QString& codiceFiscale) {
  const dati::Comune& nascita = dati::comuni().at(p.nascitaComune);
  const dati::Comune& residenza = dati::comuni().at(p.residenzaComune);
  const auto personale = [&](int sub, const QString& testo) {
    s.valore(QStringLiteral("0001"), kFiscale, QStringLiteral("0000"), quattroCifre(sub), testo);
  };
  personale(16, codiceFiscale);
  personale(14, QString::fromUtf8(p.cognome));
  personale(15, QString::fromUtf8(p.nome));
  personale(17, QString(QLatin1Char(p.sesso)));
  personale(18, p.nascita.toString(QStringLiteral("dd/MM/yyyy")));
  personale(21, QString::fromUtf8(nascita.nome));
  personale(22, QString::fromUtf8(nascita.provincia));
  // The fiscal domicile on 1 January and on 31 December, and the residence.
  personale(31, QString::fromUtf8(residenza.nome));
  personale(32, QString::fromUtf8(residenza.provincia));
  personale(33, QString::fromUtf8(residenza.catastale));
  personale(35, QString::fromUtf8(residenza.nome));
  personale(36, QString::fromUtf8(residenza.provincia));
  personale(23, QString::fromUtf8(residenza.nome));
  personale(24, QString::fromUtf8(residenza.provincia));
  personale(25, QString::fromUtf8(residenza.catastale));
}

// Part B: income, days, withholdings and surtaxes; the gross tax and the deductions (the family
// ones, the employment ones, and field 113 the total when `totale` is not negative).
void fiscali(Scrittore& s, double reddito, double ritenuta, double lorda, double familiari, double lavoro,
             double totale, int giorni = 365) {
  s.fiscale(1, reddito);
  s.fiscale(5, QString::number(giorni));
  s.fiscale(10, ritenuta);
  s.fiscale(11, std::round(reddito * 1.23) / 100.0);
  s.fiscale(12, std::round(reddito * 0.2) / 100.0, 1);
  s.fiscale(12, std::round(reddito * 0.06) / 100.0, 2);
  s.fiscale(13, std::round(reddito * 0.14) / 100.0);
  s.fiscale(22, lorda, 4);
  if (familiari != 0) s.fiscale(30, familiari);
  s.fiscale(42, lavoro);
  if (totale >= 0) s.fiscale(44, totale);
}

// An INPDAP section of row `riga`: the administration, the fund and sub-sector of field 19 (empty
// when `cassa` is empty) and the amounts of fields 23 to 32 (zeros are written as "0,00").
void inpdap(Scrittore& s, int riga, const QString& istituto, const QString& cassa, const QString& credito,
            const double (&importi)[10]) {
  s.previdenziale(162, istituto, 1, riga);
  s.previdenziale(163, QStringLiteral("81245"), 1, riga);
  s.previdenziale(164, QStringLiteral("1"), 1, riga);
  s.previdenziale(165, kAnno, 1, riga);
  if (!cassa.isEmpty()) s.previdenziale(166, cassa, 1, riga);
  if (!credito.isEmpty()) s.previdenziale(167, credito, 1, riga);
  s.previdenziale(168, QStringLiteral("1"), 1, riga);
  s.previdenziale(169, QStringLiteral("12"), 1, riga);
  for (int i = 0; i < 10; ++i) s.previdenziale(170 + i, importi[i], riga);
}

// INPS section 1: the company number (none when empty), the two bodies' flags, the taxable amount
// and the month flags.
void inps(Scrittore& s, const QString& matricola, const QString& enteInps, const QString& altroEnte,
          double imponibile, double ivs, double contributo) {
  if (!matricola.isEmpty()) s.previdenziale(5, matricola);
  s.previdenziale(157, enteInps);
  s.previdenziale(158, altroEnte);
  s.previdenziale(159, imponibile);
  if (ivs != 0) s.previdenziale(54, ivs);
  if (contributo != 0) s.previdenziale(53, contributo);
  for (int m = 1; m <= 12; ++m) s.previdenziale(16, QStringLiteral("1"), m);
}

struct Familiare_770 {
  const char* id;
  const char* parentela;  // "0" spouse, "1" child, "2" other relative
  bool carico;
  double percento;
  bool inabile;
  bool conCodice;
};

}  // namespace

void generaInvii770(Contesto& c) {
  if (!c.opzioni.denunceMensili || !c.opzioni.modelli770) return;
  Casuale x = c.flusso(430);

  // The final file of the 770 carries the institute's fiscal code, which the tax agency's checks
  // verify: the institute's code of the demo gets its right check digit.
  c.connessione.execute(
      QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = ? WHERE fs_user_cod_fis = ?"),
      {QStringLiteral("94152430545"), QStringLiteral("94152430547")});

  QString istituto;
  QString codiceFiscaleIstituto;
  QString pagante;
  {
    platform::db::Recordset rs = c.connessione.query(QStringLiteral(
        "SELECT fs_user_id, fs_user_cod_fis, fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    if (rs.eof()) return;
    istituto = rs.text(QStringLiteral("fs_user_id"));
    codiceFiscaleIstituto = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
    pagante = rs.text(QStringLiteral("fs_user_cod_mec"));
  }

  QHash<QString, QString> codici;
  for (const Percipiente& p : kPercipienti) {
    const dati::Comune& nascita = dati::comuni().at(p.nascitaComune);
    const dati::Comune& residenza = dati::comuni().at(p.residenzaComune);
    const QString cognome = QString::fromUtf8(p.cognome);
    const QString cf = codiceFiscale(cognome, QString::fromUtf8(p.nome), p.nascita, QLatin1Char(p.sesso),
                                     QString::fromUtf8(nascita.catastale));
    codici.insert(QString::fromUtf8(p.id), cf);
    c.inserisci(
        QStringLiteral("tb_cnl_dip"),
        {{QStringLiteral("fs_dip_id"), QString::fromUtf8(p.id)},
         {QStringLiteral("fs_dip_cogn"), cognome},
         {QStringLiteral("fs_dip_nome"), QString::fromUtf8(p.nome)},
         {QStringLiteral("fs_dip_sex"), QString(QLatin1Char(p.sesso))},
         {QStringLiteral("fd_dip_dnasc"), p.nascita},
         {QStringLiteral("fs_dip_cnasc_id"), QString::fromUtf8(nascita.id)},
         {QStringLiteral("fs_dip_cod_fisc"), cf},
         {QStringLiteral("fs_dip_doc_ata"), p.docente ? QStringLiteral("D") : QStringLiteral("A")},
         {QStringLiteral("fs_dip_estr_amm"), p.estrAmm ? QVariant(QString::fromUtf8(p.estrAmm)) : QVariant()},
         {QStringLiteral("fs_dip_sosp"), QStringLiteral("0")},
         {QStringLiteral("fs_dip_res_via"), QString::fromUtf8(p.via)},
         {QStringLiteral("fs_dip_res_comune"), QString::fromUtf8(residenza.id)},
         {QStringLiteral("fs_dip_res_cap"), QString::fromUtf8(residenza.cap)},
         {QStringLiteral("fs_dip_res_tel"), QString::fromUtf8(p.telefono)},
         {QStringLiteral("fs_dip_cod_liq"), p.gruppo ? QVariant(QString::fromUtf8(p.gruppo)) : QVariant()},
         {QStringLiteral("fs_dip_com_fis"), QString::fromUtf8(residenza.id)},
         {QStringLiteral("fs_dip_qual_assic"), QStringLiteral("1")}});
    c.riepilogo.dipendenti += 1;
  }

  const auto scrittore = [&](const char* id) { return Scrittore{c, QString::fromUtf8(id), istituto}; };
  const auto cud = [&](const char* id) {
    Scrittore s = scrittore(id);
    for (const Percipiente& p : kPercipienti)
      if (QLatin1String(p.id) == QLatin1String(id)) anagrafe(s, p, codici.value(s.dip));
    return s;
  };
  // A little spread of the amounts, drawn from this area's stream.
  const auto poco = [&x] { return x.intero(0, 9999) / 100.0; };

  QHash<QString, double> totaliInps;
  // The INPS contributions withholding of 2013: the ordinary instalment every month, the
  // thirteenth in December, and the accessory pay in three months.
  for (const char* id : {"007702", "007703"}) {
    for (int mese = 1; mese <= 12; ++mese) {
      QList<std::pair<QString, double>> liquidazioni = {{QStringLiteral("0001"), 1720.0 + poco()}};
      if (mese == 12) liquidazioni.append({QStringLiteral("0010"), 1650.0});
      if (mese == 3 || mese == 7 || mese == 11)
        liquidazioni.append({QString::fromUtf8(kDemoLiquidazioneAccessoria), 310.0 + poco()});
      for (const auto& [liquidazione, imponibile] : liquidazioni) {
        totaliInps[QString::fromUtf8(id)] += imponibile;
        c.inserisci(
            QStringLiteral("tb_sti_rsp_irit"),
            {{QStringLiteral("fs_rpir_dip_id"), QString::fromUtf8(id)},
             {QStringLiteral("fs_rpir_anno"), kAnno},
             {QStringLiteral("fs_rpir_mese"), QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'))},
             {QStringLiteral("fs_rpir_ist_liq"), pagante},
             {QStringLiteral("fs_rpir_strl_id"), QStringLiteral("1")},
             {QStringLiteral("fs_rpir_rit_id"), QStringLiteral("0002")},
             {QStringLiteral("fs_rpir_liq_id"), liquidazione},
             {QStringLiteral("fdc_rpir_impo"), imponibile},
             {QStringLiteral("fdc_rpir_con_dat"), std::round(imponibile * 24.2) / 100.0},
             {QStringLiteral("fdc_rpir_rit_dat"), std::round(imponibile * 0.5) / 100.0}});
      }
    }
  }

  // The head: deductions that agree with field 113 and with the withholding; one INPDAP section.
  {
    Scrittore s = cud("007701");
    const double lavoro = 1120.0 + poco();
    const double lorda = 14800.0 + poco();
    fiscali(s, 52300.0 + poco(), lorda - lavoro, lorda, 0, lavoro, lavoro);
    const double r = 52300.0;
    inpdap(s, 1, codiceFiscaleIstituto, QStringLiteral("21"), QStringLiteral("9"),
           {r, r * 0.3305, r * 0.0885, r * 0.0696, r, r * 0.025, r, r * 0.0035, 0, 0});
  }

  // The family of two declarations, three annotations, three INPDAP sections, INPS withholding
  // rows under ordinary and other liquidation codes: more fields than one record holds.
  {
    Scrittore s = cud("007702");
    const double familiari = 1410.0 + poco();
    const double lavoro = 1210.0 + poco();
    const double lorda = 7480.0 + poco();
    // Field 113 short of the deductions' sum, and a withholding that is not the gross tax less them.
    fiscali(s, 29850.0 + poco(), lorda - familiari - lavoro - 35.0, lorda, familiari, lavoro,
            familiari + lavoro - 50.0);
    s.fiscale(6, 150.0);
    s.fiscale(7, 420.0);
    s.fiscale(14, 32.0);
    s.fiscale(28, 95.0);
    s.fiscale(81, 230.0);
    static const char* const note[] = {
        "CODICE AI: redditi erogati da altri soggetti nel corso dell'anno, codice fiscale 80185250588",
        "CODICE AL: detrazioni per familiari a carico calcolate sulla dichiarazione del 01/09/2013",
        "CODICE BC: conguaglio di fine anno effettuato dal sostituto d'imposta"};
    for (int n = 0; n < 3; ++n) s.previdenziale(182, QString::fromUtf8(note[n]), 1, n + 2);
    const double r = 29850.0;
    // The CUD's taxable amount a little over what the withholding rows add up to.
    inps(s, QStringLiteral("5400012345"), QStringLiteral("0"), QStringLiteral("1"),
         std::round(totaliInps.value(s.dip) + 120.0), 0, 0);
    // Field 19 empty with 27 and 28 set; field 30 zero with 20 and 29 set; a whole section.
    inpdap(s, 1, codiceFiscaleIstituto, QString(), QStringLiteral("9"),
           {r, r * 0.3305, r * 0.0885, r * 0.0696, r, 320.0, r, r * 0.0035, 0, 0});
    inpdap(s, 2, codiceFiscaleIstituto, QStringLiteral("21"), QStringLiteral("9"),
           {1200.0, 396.6, 106.2, 83.52, 1200.0, 30.0, 1200.0, 0, 0, 0});
    inpdap(s, 3, codiceFiscaleIstituto, QStringLiteral("21"), QStringLiteral("9"),
           {850.0, 280.93, 75.23, 59.16, 850.0, 21.25, 850.0, 2.98, 0, 0});
  }

  // The accented surname: deductions without field 113, family deductions with no declaration of
  // 2013, INPS data without company number and with the bodies' flags to rectify, two INPDAP
  // sections.
  {
    Scrittore s = cud("007703");
    const double familiari = 640.0 + poco();
    const double lavoro = 1340.0 + poco();
    const double lorda = 5260.0 + poco();
    fiscali(s, 22400.0 + poco(), lorda - familiari - lavoro, lorda, familiari, lavoro, -1);
    // The CUD's taxable amount short of what the withholding rows add up to.
    inps(s, QString(), QStringLiteral("1"), QStringLiteral("0"), std::round(totaliInps.value(s.dip) - 200.0),
         1800.0, 165.42);
    const double r = 22400.0;
    inpdap(s, 1, codiceFiscaleIstituto, QStringLiteral("21"), QStringLiteral("9"),
           {r, r * 0.3305, r * 0.0885, r * 0.0696, r, r * 0.025, r, r * 0.0035, 0, 0});
    inpdap(s, 2, codiceFiscaleIstituto, QStringLiteral("21"), QStringLiteral("9"),
           {640.0, 211.52, 56.64, 44.54, 640.0, 16.0, 640.0, 2.24, 0, 0});
  }

  // The collaborator: part C section 2 with the months filed.
  {
    Scrittore s = cud("007704");
    const double lavoro = 980.0 + poco();
    const double lorda = 2760.0 + poco();
    fiscali(s, 12000.0, lorda - lavoro, lorda, 0, lavoro, lavoro, 214);
    s.previdenziale(59, 12000.0);
    s.previdenziale(60, 3276.0);
    s.previdenziale(61, 1092.0);
    s.previdenziale(62, 3276.0);
    s.previdenziale(160, QStringLiteral("1"));
    for (int m = 1; m <= 12; ++m)
      s.previdenziale(161, m >= 3 && m <= 9 ? QStringLiteral("1") : QStringLiteral("0"), m);
  }

  // A CUD whose amounts add up to 0.
  {
    Scrittore s = cud("007705");
    fiscali(s, 0, 0, 0, 0, 0, 0, 0);
  }

  // 007706 has no CUD.

  // The category left Null: the CUD of an employee.
  {
    Scrittore s = cud("007707");
    const double lavoro = 1290.0 + poco();
    const double lorda = 4350.0 + poco();
    fiscali(s, 19200.0 + poco(), lorda - lavoro, lorda, 0, lavoro, lavoro);
  }

  // Self-employed: with withholding and contributions; neither, paid over 5000; withholding only.
  {
    Scrittore s = cud("007708");
    s.fiscale(1, 3200.0);
    s.fiscale(10, 640.0);
    s.previdenziale(60, 576.0);
    s.previdenziale(61, 192.0);
  }
  {
    Scrittore s = cud("007709");
    s.fiscale(1, 6200.0);
    s.fiscale(10, 0.0);
  }
  {
    Scrittore s = cud("007710");
    s.fiscale(1, 1450.0);
    s.fiscale(10, 290.0);
  }

  // The family declarations: 007702 declared on 15/01/2013 and again on 01/09/2013, when the
  // family grew; 007703's only declaration is of 2012.
  struct Dichiarazione {
    const char* dip;
    QDate data;
    QList<Familiare_770> membri;
  };
  const QList<Dichiarazione> dichiarazioni = {
      {"007702",
       QDate(2013, 1, 15),
       {{"0001", "0", true, 100, false, true}, {"0002", "1", true, 50, false, true}}},
      {"007702",
       QDate(2013, 9, 1),
       {{"0001", "0", true, 100, false, true},
        {"0002", "1", true, 50, false, true},
        {"0003", "1", true, 50, true, true},
        {"0004", "1", true, 100, false, true},
        {"0005", "2", true, 100, false, true},
        {"0006", "2", true, 50, false, false},
        {"0007", "1", false, 0, false, true}}},
      {"007703", QDate(2012, 3, 1), {{"0001", "0", true, 100, false, true}}},
  };
  static const char* const nomi[] = {"MATTEO",   "GIORGIA", "FRANCESCO", "ALICE",
                                     "GIUSEPPE", "ROSA",    "TOMMASO"};
  for (const Dichiarazione& d : dichiarazioni) {
    c.inserisci(QStringLiteral("tb_sti_fam"), {{QStringLiteral("fs_fam_dip_id"), QString::fromUtf8(d.dip)},
                                               {QStringLiteral("fd_fam_dec"), d.data}});
    for (const Familiare_770& f : d.membri) {
      const int n = QString::fromUtf8(f.id).toInt();
      const bool figlio = QLatin1String(f.parentela) == QLatin1String("1");
      const QDate nascita = figlio ? QDate(2000 + n, n, 10 + n) : QDate(1940 + n, n, 3 + n);
      const QChar sesso = (n % 2 == 0) ? QLatin1Char('F') : QLatin1Char('M');
      const QString cf = codiceFiscale(QStringLiteral("BARTOLINI"), QString::fromUtf8(nomi[n - 1]), nascita,
                                       sesso, QString::fromUtf8(dati::comuni().at(0).catastale));
      c.inserisci(
          QStringLiteral("tb_sti_fam_dett"),
          {{QStringLiteral("fs_fmdt_dip_id"), QString::fromUtf8(d.dip)},
           {QStringLiteral("fd_fmdt_dec"), d.data},
           {QStringLiteral("fs_fmdt_id"), QString::fromUtf8(f.id)},
           {QStringLiteral("fs_fmdt_car_irpef"), f.carico ? QStringLiteral("1") : QStringLiteral("0")},
           {QStringLiteral("fdc_fmdt_perc"), f.percento},
           {QStringLiteral("fs_fmdt_parent"), QString::fromUtf8(f.parentela)},
           {QStringLiteral("fs_fmdt_inabile"), f.inabile ? QStringLiteral("1") : QStringLiteral("0")},
           {QStringLiteral("fs_fmdt_cod_fis"), f.conCodice ? QVariant(cf) : QVariant()}});
    }
  }
}

}  // namespace voved::demo
