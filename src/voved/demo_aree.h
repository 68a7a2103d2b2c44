#pragma once

#include "voved/casuale.h"
#include "voved/demo.h"
#include "voved/demo_dati.h"

#include <QPair>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace platform::db {
class Connessione;
}

// The demo generator, one function per area of the host; each area adds its rows and may read
// what the areas before it made.
namespace voved::demo {

// A member of the staff, as the areas after the staff records need to know them.
struct Dipendente {
  QString id;
  bool docente = true;
  bool estraneo = false;
  bool diRuolo = true;  // permanent post; otherwise temporary appointments only
  QChar sesso;
  QDate nascita;
};

// A class of one of the institute's seats in one school year.
struct Classe {
  QString sede;  // fs_user_id
  int anno = 0;  // first calendar year of the school year
  QString id;
  int annoCorso = 0;
  QChar sezione;
  QString corso;  // fs_cso_id
};

// A student, as the areas after the students' records need to know them.
struct Alunno {
  QString id;
  QString sede;       // fs_user_id of the seat
  int etaMinima = 0;  // the age at which the seat's first year of course begins
  QChar sesso;
  QString cognome;
  QDate nascita;
  QString citta;  // fs_alu_citt_id, empty when Null
  const dati::Comune* residenza = nullptr;
  QString indirizzo;
  QString frazione;  // fs_alu_fraz_id, empty when Null
};

struct Contesto {
  Contesto(platform::db::Connessione& connessione, const OpzioniDemo& opzioni);

  platform::db::Connessione& connessione;
  const OpzioniDemo& opzioni;
  Casuale casuale;
  RiepilogoDemo riepilogo;
  QStringList scuole;           // fs_user_id of every school, the institute first
  QStringList dipendenti;       // fs_dip_id
  QList<Dipendente> personale;  // the same staff, in the same order
  QStringList alunni;           // fs_alu_id
  QList<Alunno> studenti;       // the same students, in the same order
  QList<Classe> classi;

  // Inserts one row, the values bound as parameters.
  void inserisci(const QString& tabella, const QList<QPair<QString, QVariant>>& valori);
  // A generator of its own for one area, so that what one area draws does not move the others.
  Casuale flusso(std::uint64_t area) const;
};

// Inserts one row leaving out its Null values, which the table gives anyway: the wide tables of
// the students' area are then quicker to write.
void inserisciValorizzati(Contesto& c, const QString& tabella, QList<QPair<QString, QVariant>> valori);

// The Null value of a column.
inline QVariant nullo() {
  return QVariant();
}

// An amount rounded to the cent.
inline double centesimi(double valore) {
  return std::round(valore * 100.0) / 100.0;
}

// A number of one or two digits in two, with a leading zero.
inline QString dueCifre(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The pay and bank columns of the personal record of `d`, the `i`-th employee drawn (every payment
// mode comes round in 25), drawn from `x` (see demo_personale.cpp).
QList<QPair<QString, QVariant>> datiContabili(Casuale& x, int i, const Dipendente& d, bool sospeso,
                                              const dati::Comune& residenza);

void generaUtenti(Contesto& c);
void generaPersonale(Contesto& c);
void generaAlunni(Contesto& c);
void generaTipiAssenza(Contesto& c);
void generaCodiciPersonale(Contesto& c);
void generaClassi(Contesto& c);
void generaServizi(Contesto& c);
void generaAssenze(Contesto& c);
void generaPresenze(Contesto& c);
void generaBilancio(Contesto& c);
// The budget variations with their programme and project rows (called by generaBilancio).
void generaVariazioni(Contesto& c);
// The students' side: code tables, family members and school situations with their enrolments,
// evaluations, disabilities and additional fields. Each draws from a stream of its own.
void generaCodiciAlunni(Contesto& c);
void generaFamiliari(Contesto& c);
void generaCurricoli(Contesto& c);
// The warehouse: categories, macro-articles, sectors, locations and their counter, articles and
// their movements in the demo's year and the year before, from a stream of its own.
void generaMagazzino(Contesto& c);
// Under OpzioniDemo::importSidi: what the sample SIDI workbooks meet (states, two-part ministerial
// codes, the classes of their year, a student of another school, the student counter).
void generaImportSidi(Contesto& c);
// Under OpzioniDemo::scambioAlunni: the cases of the student exchange (siblings sharing a parent, a
// guardian, an other relative with a link without flags, curricula over three years in two schools,
// a blank fiscal code, a "|" in a value, an "è" in a name, a partially created municipality and a
// hamlet, the counters of tutors and classes), from a stream of their own.
void generaScambioAlunni(Contesto& c);
// Under OpzioniDemo::scrutini: what the evaluation exchange meets (the terms' SIDI ids, the
// courses' ministerial codes, the outcomes and subjects in SIDI's codes, the final votes of the lower
// secondary school, a second curriculum of one student, a fiscal code two students share).
void generaScrutini(Contesto& c);
// Under OpzioniDemo::scambioPersonale: the cases of the staff exchange (two employees with their
// services and absences) and the institute's library inventory that the SIDI export meets, from a
// stream of their own.
void generaScambioPersonale(Contesto& c);
// Under OpzioniDemo::nomiOltreWindows1252: the employee ȘTEFĂNESCU ȘTEFANIA, from a stream of her own.
void generaNomiOltreWindows1252(Contesto& c);
// The staff id counter (tb_cnl_seq "tb_cnl_dip"): the highest numeric id of the staff made so far
// (the optional staff of the options comes later and leaves it alone; an import counts on from the
// higher of the two).
void generaContatorePersonale(Contesto& c);
// The textbook adoptions of the seat 0005 (OpzioniDemo::libriTesto).
void generaLibriTesto(Contesto& c);
// Under OpzioniDemo::strumentiUtilita: the employees and the creditors and debtors paid into an
// account that the IBAN batch works on, from a stream of their own.
void generaAnagraficheIban(Contesto& c);
// The inventories: the schools' inventory parameters, the second school's categories, locations,
// articles and suppliers, and the items with their unload rows, from a stream of its own.
void generaInventario(Contesto& c);
// The cases of the inventory's maintenance jobs (OpzioniDemo::manutenzioneInventario), from a
// stream of their own.
void generaManutenzioneInventario(Contesto& c);
// The payroll area: pay structures and the withholding catalogue.
void generaStipendi(Contesto& c);
// Under OpzioniDemo::areeSuccessive, after the TFR details: the SIDI liquidation types and register,
// SIDI's municipalities, union withholdings and the employees of the liquidation prospect's cases,
// from a stream of their own.
void generaLiquidazioni(Contesto& c);
// The TFR detail generation's pay tables (IVC, CIA, personal salaries) and absence codes of the
// demo's school year; under OpzioniDemo::areeSuccessive also its staff cases and stored user rows,
// from a stream of its own.
void generaDettagliTfr(Contesto& c);
// The staff whose records show every case of a staff document, with their services and absences,
// from a stream of their own; only when the options ask for them (OpzioniDemo::personaleDocumenti).
void generaPersonaleDocumenti(Contesto& c);
// The subjects of each study plan (tb_alu_pmat), from the evaluations the students' area wrote.
void generaPianiDiStudio(Contesto& c);
// The staff's punches, their notes and their credit and debit entries, from a stream of their own;
// only when the options ask for them (OpzioniDemo::timbrature).
void generaTimbratureDemo(Contesto& c);
// Under OpzioniDemo::timbrature, before the punches: the leave the attendance sheets count ("CO",
// "COAP", "RFS") and compensatory rest over a Sunday, a holiday and a month's end, from a stream of
// their own.
void generaAssenzePresenze(Contesto& c);
// The signatories and the payment orders of the budget documents, from a stream of their own;
// only when the options ask for them (OpzioniDemo::documentiBilancio).
void generaDocumentiBilancio(Contesto& c);
// A dozen payment orders of the demo's year for `scuola` on its first commitment of the year, drawn
// from `x` (see demo_documenti_bilancio.cpp); `oggi` is the date of the last three.
void inserisciMandatiDocumenti(Contesto& c, Casuale& x, const QString& scuola, const QDate& oggi);
// The institute's payment orders, staff of every category and pupils of every year of course that
// the budget documents count, from a stream of their own; only when the options ask for them
// (OpzioniDemo::documentiBilancioIstituto).
void generaDocumentiBilancioIstituto(Contesto& c);
// Under OpzioniDemo::timbrature: five-digit badges for the staff of the modules' site, and the
// time-clock files of November of the school year before (relative path "yyyy-mm/name", bytes),
// which the demo set-up writes into the exchange folder.
void generaBadgePresenze(Contesto& c);
// The signer of the attendance sheets (with the staff's punches only).
void generaFirmaPresenze(Contesto& c);
QList<QPair<QString, QByteArray>> fileTimbratureDemo(platform::db::Connessione& db,
                                                     const OpzioniDemo& opzioni);
// The cases of the students' school documents (see demo_documenti_alunni.cpp), from a stream of
// their own; only when the options ask for them (OpzioniDemo::documentiAlunni).
void generaDocumentiAlunni(Contesto& c);
// The check digits of an Italian IBAN whose account part (CIN, ABI, CAB, account) is `bban`.
QString cifreControlloIban(const QString& bban);
// The pay summaries' withholding rows, salary items and settlements, with their catalogues, from a
// stream of their own.
void generaDettagliStipendi(Contesto& c);
// The pay summaries' service periods and TFR details, with the absences that cut the pay and the
// codes of the built-in arrears parameters, from a stream of their own.
void generaPeriodiStipendi(Contesto& c);
// One monthly pay summary of `d` (`fs_rst_dip_id` is `d.id`), drawn from `x`.
void riepilogoMensile(Contesto& c, Casuale& x, const Dipendente& d, int anno, int mese, const QString& scuola,
                      const QString& struttura, double lordo);
// The month the monthly returns' cases are paid in (its first day): the month before the demo's day.
QDate meseDenunce(const OpzioniDemo& o);
// Where a row of the payroll belongs: the employee, the year, the month ("MM"), the paying institute
// and the pay structure.
struct Riga_Paga {
  QString dip, anno, mese, istituto, struttura;
};
// A withholding of the pay summary `r`: its code, the taxable amount, the rates and the amounts of
// the employee and of the employer.
void ritenutaRiepilogo(Contesto& c, const Riga_Paga& r, const QString& ritenuta, double imponibile,
                       double perDip, double perDat, double ritDip, double ritDat);
// The liquidation code of the INPS withholding ("0002") of the pay summary `r`.
void liquidazioneInps(Contesto& c, const Riga_Paga& r, const QString& liquidazione);
// What the monthly returns need beyond the payroll: the past periods' pay structures, the
// liquidations of the Modello 770, the Espero funds with their quotas and members, a municipality
// without its cadastral code and an employee stored with a zero-padded code; from a stream of its
// own, only when the options ask for them (OpzioniDemo::denunceMensili).
void generaInvii(Contesto& c);
// The institute's budget of the demo's year as the budget documents read it, from a stream of its
// own; only when the options ask for it (OpzioniDemo::cifreBilancio).
void generaCifreBilancio(Contesto& c);
// The rows behind the amounts of the monthly returns (called by generaInvii, drawing from its
// stream after its own rows): withholdings of every code the returns count with their liquidation
// codes, the pension fund's contributions and other data, pay items of every group, payroll notes
// with their withholding tables, supply periods in months without fixed pay, the levels'
// theoretical pay and weekly hours, the institute's parameters, the holidays of every month and
// the title rows of last year's CUDs. `scuola` is the institute's paying code.
void generaValoriInvii(Contesto& c, Casuale& x, const QString& scuola);
// The pay summaries of 2004, 2005 and 2007 of some of the staff with their withholdings, salary
// items, settlements and service periods, which the contract arrears and the 2007 tax correction
// work on; from a stream of their own, only when the options ask for them
// (OpzioniDemo::stipendiStorici).
void generaStipendiStorici(Contesto& c);
// The cases of the attendance terminals' files (badges, phone numbers, families); from a stream of
// their own, only when the options ask for them (OpzioniDemo::rubricheTerminali).
void generaRubricheTerminali(Contesto& c);
void generaModelliDma(Contesto& c);
// What the EMENS and UniEmens files read beyond that, for the month before the demo's day: called
// by generaInvii.
void generaInviiXml(Contesto& c);
// The accessory pay of the monthly returns (OpzioniDemo::competenzeAccessorie).
void generaCompetenzeAccessorie(Contesto& c);
// The cases of the DM10/M listing (OpzioniDemo::denunceDm10), from a stream of their own.
void generaDenunceDm10(Contesto& c);
// The cases of a whole monthly-returns run (OpzioniDemo::corseDm10), from a stream of their own.
void generaCorseDm10(Contesto& c);
// The revaluation tables, dates and items of the asset revaluation (OpzioniDemo::rivalutazioni), from
// a stream of their own.
void generaRivalutazioni(Contesto& c);
// The accessory-pay liquidations of the INPDAP return of accessory pay, with their withholdings,
// structures and employees, from a stream of their own; called by generaInvii, only when the
// options ask for them (OpzioniDemo::compensiAccessori).
void generaCompensiAccessori(Contesto& c);
// The unemployment declarations' codes, pay rates and staff, from a stream of their own; only when
// the options ask for the later payroll areas (OpzioniDemo::areeSuccessive).
void generaDisoccupazione(Contesto& c);

// The collections of the seat spread over projects (OpzioniDemo::strumentiUtilita): one order
// spread in part, one in full, with their assessments' rows.
void generaStrumentiUtilita(Contesto& c);
// The cases of the DMA file (OpzioniDemo::casiDma), from a stream of their own.
void generaCasiDma(Contesto& c);
// The Modello 770 of 2013: its payees, their CUDs, INPS withholding rows and family declarations,
// from a stream of its own; called by generaInvii, only when the options ask for them
// (OpzioniDemo::modelli770).
void generaInvii770(Contesto& c);
// The withholding-to-account links of the budget (see demo_bilancio.cpp), from a stream of their own.
void generaCollegamentiRitenute(Contesto& c);
// The central payroll's parameter record and funding chapters (OpzioniDemo::areeSuccessive), from a
// stream of its own.
void generaCedolino(Contesto& c);
// The columns the host fills for every employee, service, absence and pay summary, where an area
// left them Null (demo_completamento.cpp): run after every other area.
void generaCompletamentoHost(Contesto& c);
// Called by generaCedolino: the supply teachers of the salary computation.
void generaSupplentiCedolino(Contesto& c);

}  // namespace voved::demo
