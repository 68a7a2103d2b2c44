#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform::db {
class Connessione;
}

namespace voved {

// The generator's version, recorded in every database it builds. Raise it with every change of the
// demo data: a demo database of an older version is built again at start.
inline constexpr int Versione_Generatore_Demo = 44;

// The employees that the monthly returns' demo rows (OpzioniDemo::denunceMensili) add for the EMENS
// and UniEmens files: full time over the whole year, horizontal, vertical and mixed part time, a
// substitute paid without TFR periods, one with no INPS days, an outside collaborator with a
// seven-character INPS code and one without it.
inline constexpr const char* kDemoXmlPieno = "009901";
inline constexpr const char* kDemoXmlOrizzontale = "009902";
inline constexpr const char* kDemoXmlVerticale = "009903";
inline constexpr const char* kDemoXmlSupplente = "009904";
inline constexpr const char* kDemoXmlSenzaGiorni = "009905";
inline constexpr const char* kDemoXmlCollaboratore = "009906";
inline constexpr const char* kDemoXmlCollaboratoreSenzaInps = "009907";
inline constexpr const char* kDemoXmlMisto = "009908";
// The liquidation code of the accessory pay that OpzioniDemo::competenzeAccessorie adds; the
// returns do not count it among the codes of ordinary pay.
inline constexpr const char* kDemoLiquidazioneAccessoria = "0030";
// The staff codes of the Modello 770's payees of 2013 that OpzioniDemo::modelli770 adds: the head
// of the institute first.
inline constexpr const char* kDemo770Primo = "007701";
inline constexpr const char* kDemo770Ultimo = "007710";
// The pay structure of the DM10/M cases that OpzioniDemo::denunceDm10 adds.
inline constexpr const char* kDemoStrutturaDm10 = "9401";
// The employees of the DMA cases that OpzioniDemo::casiDma adds, one per case (see
// demo_invii_dma.cpp); the last one's id has a zero in front.
inline constexpr const char* kDemoDmaCompleto = "43301";
inline constexpr const char* kDemoDmaAltriDati = "43302";
inline constexpr const char* kDemoDmaPartTime = "43303";
inline constexpr const char* kDemoDmaSupplente = "43304";
inline constexpr const char* kDemoDmaMaternita = "43305";
inline constexpr const char* kDemoDmaSolaMaternita = "43306";
inline constexpr const char* kDemoDmaCredito = "43307";
inline constexpr const char* kDemoDmaNote = "43308";
inline constexpr const char* kDemoDmaPregresso = "43309";
inline constexpr const char* kDemoDmaArretrati = "43310";
inline constexpr const char* kDemoDmaZeri = "043311";
// Their pay structures: one among the quadro V1 structures of "Strutture_Su_V1" (its first ten
// codes), one in each of its arrears lists (characters 41-80 and 121-160).
inline constexpr const char* kDemoDmaStrutturaV1 = "9501";
inline constexpr const char* kDemoDmaStrutturaArretratiAnnoPrima = "9502";
inline constexpr const char* kDemoDmaStrutturaArretratiDueAnni = "9503";
// The institute's tax code with its check digit, which OpzioniDemo::casiDma stores.
inline constexpr const char* kDemoDmaCodiceFiscaleIstituto = "94152430545";
// The pay structures of the run cases that OpzioniDemo::corseDm10 adds: ordinary pay of the month and
// hours paid apart (INPS hours, accessory pay, a collaborator).
inline constexpr const char* kDemoStrutturaCorsaOrdinaria = "9402";
inline constexpr const char* kDemoStrutturaCorsaOre = "9403";
// The employees of the staff exchange that OpzioniDemo::scambioPersonale adds: one paid into an
// account with its IBAN, one without bank coordinates and with its optional columns Null.
inline constexpr const char* kDemoScambioConIban = "064001";
inline constexpr const char* kDemoScambioSenzaIban = "064002";
// The employee that OpzioniDemo::nomiOltreWindows1252 adds: ȘTEFĂNESCU ȘTEFANIA.
inline constexpr const char* kDemoNomeOltreWindows1252 = "064010";

struct OpzioniDemo {
  // 1 gives a small comprehensive school for the tests and the demo; benchmarks pass more.
  int scala = 1;
  std::uint64_t seme = 20240901;
  // First calendar year of the current school year: the data covers it and the years before it.
  // The tests' fixed day (15/01/2025) falls in this one.
  int annoScolastico = 2024;
  // A few more employees whose records show every case of a staff document (a brace in a surname,
  // an IBAN part missing, services and absences across the ends of the year...). The program's
  // demo has them; the tests ask for them where they need them, so that what every other print
  // lists stays as it is.
  bool personaleDocumenti = false;
  // The rows that the monthly returns need beyond the payroll (see generaInvii): the program's
  // demo has them, the tests ask for them where they need them.
  bool denunceMensili = false;
  // With denunceMensili: the accessory pay of the month before `giornoCreazione` (pay summaries of
  // the accessory-pay structure without INPS days, weeks or hours, liquidated under an accessory
  // code and, for one employee, under the ordinary arrears code; one employee paid nothing else).
  // The program's demo has it; the tests ask for it where they need it, so that what the returns
  // and the payroll prints find stays as it is.
  bool competenzeAccessorie = false;
  // With denunceMensili: the cases of the DM10/M listing in the month before `giornoCreazione`, under
  // a pay structure of their own (kDemoStrutturaDm10): three part-time employees paid for 30 days
  // at 18 of 36 weekly hours whose payroll holds 78 INPS hours (right), 75 (wrong by more than 2)
  // and 0; a pay summary without the INPS withholding; one whose INPS withholding amounts are all 0.
  // The program's demo has them; the tests ask for them where they need them, so that what the
  // returns and the payroll prints find stays as it is.
  bool denunceDm10 = false;
  // With denunceMensili: the cases of a whole monthly-returns run in the month before
  // `giornoCreazione`, under two pay structures of their own (kDemoStrutturaCorsaOrdinaria and
  // kDemoStrutturaCorsaOre): an employee with two payroll rows in the month, one per structure; an
  // employee paid by two institutes under one structure; and rows of all four service kinds
  // (ordinary, INPS hours, accessory pay, an outside collaborator). The program's demo has them;
  // the tests ask for them where they need them, so that what the returns and the payroll prints
  // find stays as it is.
  bool corseDm10 = false;
  // With denunceMensili: the accessory-pay liquidations of the INPDAP return of accessory pay (two
  // structures in one month, codes 1 and 10, credit fund only, liquidations that cancel out, a
  // qualification without INPDAP code, surnames with an apostrophe and an accent, zero-padded
  // codes), a structure that the year's parameters leave out of that return, and the institute's
  // INPDAP code stored between blanks. The program's demo has them; the tests ask for them where
  // they need them, so that what the monthly returns write stays as it is.
  bool compensiAccessori = false;
  // The staff's punches, their notes and their credit and debit entries, from the start of the
  // attendance reading period to the day before `giornoCreazione`. The program's demo has them; the
  // tests that work out attendance ask for them, so that what the attendance windows and prints find
  // stays as it is.
  bool timbrature = false;
  // The signatories of the budget documents and payment orders with complete bank coordinates to
  // pick for the payment slips. The program's demo has them; the tests that need them ask for them,
  // so that what the budget prints list stays as it is.
  bool documentiBilancio = false;
  // The institute's budget of the demo's year with every source the budget documents read filled
  // (forecast, financing sheets, variations, assessments, commitments, cash, petty cash, presumed
  // situation, asset account). The program's demo has it; the tests ask for it where they need it,
  // so that what the budget prints list stays as it is.
  bool cifreBilancio = false;
  // What the budget documents count for the institute: its own payment orders, the staff of every
  // category in service on 1 September of the school year and the pupils of every school order and
  // year of course in classes of every type, with transfers, a second curriculum and a disability.
  // The program's demo has them; the tests ask for them where they need them, so that what the
  // staff, student and budget prints list stays as it is.
  bool documentiBilancioIstituto = false;
  // The cases of the students' school documents: the first class of the secondary school with a
  // long surname, a brace in a name, a credit of 30 characters, eleven school situations, a study
  // plan of 21 subjects and a transfer; the third-area evaluations; the hours multipliers 33 and
  // 0. The program's demo has them; the tests ask for them where they need them, so that what
  // every other print lists stays as it is.
  bool documentiAlunni = false;
  // The pay summaries of 2004, 2005 and 2007 with their salary items and service periods, which the
  // contract arrears of the 2002-2005 contract and the correction of the 2007 tax fields work on.
  // The program's demo has them; the tests ask for them where they need them, so that what the
  // payroll prints list stays as it is.
  bool stipendiStorici = false;
  // The cases of the attendance terminals' files: an employee without badge and one whose badge is
  // no number, staff and supplier phone numbers (blank, empty, with blanks inside), a Null
  // suspension, and at the school of the phone books students with and without numbers, a family
  // of four close members and a tutor of two students. The program's demo has them; the tests ask
  // for them where they need them, so that what the staff, student and warehouse prints list stays
  // as it is.
  bool rubricheTerminali = false;
  // The DMA of the monthly returns: employees whose personal data show the cases of the DMA's
  // personal quadro (apostrophes, long addresses and e-mails, a four-digit postal code, no
  // municipality of birth), a month of the year before already kept in the DMA model tables with
  // three payment slips, and the default accounts of the slips. The program's demo has them; the
  // tests ask for them where they need them, so that what every other print lists stays as it is.
  bool modelliDma = false;
  // With denunceMensili: the cases of the DMA file in the month before `giornoCreazione` and in the
  // same month of the year before (see demo_invii_dma.cpp), the quadro V1 and arrears structures in
  // "Strutture_Su_V1", and the month's DMA log that an earlier run left in the output folder. The
  // program's demo has them; the tests ask for them where they need them, so that what the returns
  // and the payroll prints find stays as it is.
  bool casiDma = false;
  // With denunceMensili: the Modello 770 of the fiscal year 2013. The payees of that year (the head
  // of the institute, employees, a collaborator and self-employed payees, kDemo770Primo to
  // kDemo770Ultimo) with the CUDs that the institute released for them in December 2013, their
  // INPS withholding rows and family declarations of 2013, and the two settings sections of 2013.
  // The program's demo has them; the tests ask for them where they need them, so that what the
  // staff prints and the monthly returns list stays as it is.
  bool modelli770 = false;
  // The rows of the payroll areas built after the monthly returns (unemployment declarations, TFR
  // details, liquidation summaries, central-payroll lists). One option serves them all: the
  // program's demo has them; the tests ask for them where they need them, so that what the earlier
  // prints and returns list stays as it is.
  bool areeSuccessive = false;
  // The revaluation tables, the dates of the last revaluation and the library inventory of the
  // institute that the asset revaluation works on: the program's demo has them; the tests ask for
  // them where they need them, so that what the inventory prints list stays as it is.
  bool rivalutazioni = false;
  // The textbook adoptions of the seat 0005 in the school year and the year before, with their
  // books, authors, publishers, subjects and counters; the seat's classes then carry the ids the
  // adoptions know. The program's demo has them; the tests ask for them where they need them, so
  // that what the student prints list stays as it is.
  bool libriTesto = false;
  // The records that the utilities work on: employees and creditors or debtors paid into an account
  // with and without their IBAN parts (one account number written with separators, one already
  // computed, one without bank codes); collection orders of the seat spread over projects in part and
  // in full, and the sample command file "prova.sql" in the folder of the command files. The
  // program's demo has them; the tests ask for them where they need them, so that what the staff,
  // budget and warehouse prints list stays as it is.
  bool strumentiUtilita = false;
  // The cases of the inventory's maintenance jobs: counters of the inventories stored in every
  // form (missing, " 12", below the highest number), an empty inventory of the third school and one
  // holding the first numbers a new inventory would give, articles without a code, with the code
  // "NULL", of another type and of a two-character category, and items of three pieces, without a
  // date or an amount, with a "|", an apostrophe or 130 characters in the description, an amount
  // wider than the exchange file's field. The program's demo has them; the tests ask for them where
  // they need them, so that what the inventory and warehouse prints list stays as it is.
  bool manutenzioneInventario = false;
  // What the sample SIDI workbooks of the student import meet: the SIDI states (one without a
  // municipality entry), two-part ministerial codes of the primary and lower secondary school, their
  // classes of the samples' school year, a student of the primary school whom the attending sample
  // moves, and the student counter one below the greatest id. The program's demo has them; the
  // tests ask for them where they need them, so that what the student prints list stays as it is.
  bool importSidi = false;
  // The cases of the student exchange (see generaScambioAlunni) and the sample set of another
  // installation in the exchange folder's subfolder "ESEMPIO". The program's demo has them; the
  // tests ask for them where they need them, so that what the student prints list stays as it is.
  bool scambioAlunni = false;
  // A database with the schools, the places and the code tables only: no student, tutor, link,
  // curriculum or class. The program never sets it; the tests of the student exchange import into
  // it.
  bool vuota = false;
  // What the evaluation exchange meets: the terms' SIDI ids, the courses' ministerial codes, the
  // outcomes and subjects in SIDI's codes, the subjects' kinds (ordinary 0, religion 1), the
  // judgements of the exchange files, the final votes of the lower secondary school in both
  // evaluation tables, a second curriculum of one student, two students with one fiscal code, and
  // the electronic register's vote file of the selected seat in the exchange folder. The program's
  // demo has them; the tests ask for them where they need them.
  bool scrutini = false;
  // The cases of the staff exchange and of the inventory export to SIDI (see
  // generaScambioPersonale): an employee with IBAN and one without, Nulls in optional columns,
  // services of 18,5 hours with both years and with the first only, absences with and without
  // decree, protocol and reason, a note holding "|"; the institute's library inventory with movable
  // and library goods. The program's demo has them; the tests ask for them where they need them, so
  // that what the staff and inventory prints list stays as it is.
  bool scambioPersonale = false;
  // An employee whose names hold letters that Windows-1252 lacks (ȘTEFĂNESCU ȘTEFANIA), a teacher of
  // the school year without pay: what a workbook or a PDF keeps as stored and a Windows-1252 file
  // cannot. The program's demo has her; the tests ask for her where they need her.
  bool nomiOltreWindows1252 = false;
  // The columns the host fills for every employee, service, absence and pay summary (the staff
  // exchange and the monthly returns read them without a guard), filled where an area left them
  // Null: over the rows of every area, after them all. The program's demo has them; the tests ask
  // for them where they need them, so that the cases of Null that the other tests meet stay.
  bool campiDelHost = false;
  // The day the demo is made (15 January of the school year's second calendar year when not given):
  // the punches end the day before, the monthly returns open on the month before it.
  QDate giornoCreazione;
};

// First calendar year of the school year that contains `giorno` (a school year starts on 1 September).
int annoScolasticoDi(const QDate& giorno);

// The program's demo, made on `giorno`: every option above on, the school year under way on that
// day and the ones before it.
OpzioniDemo opzioniDemoProgramma(const QDate& giorno);

// What the generator made, for callers that need to know (tests, benchmarks).
struct RiepilogoDemo {
  int scuole = 0;
  int dipendenti = 0;
  int alunni = 0;
  int servizi = 0;  // service periods
  int assenze = 0;
};

// Fills an empty database with the host's tables and a realistic, deterministic school: an
// Italian comprehensive institute with its seats, its staff and its students. One transaction:
// either everything is there or nothing is.
RiepilogoDemo creaDatabaseDemo(platform::db::Connessione& connessione, const OpzioniDemo& opzioni = {});

// The generator version a database records; 0 when it records none (not a demo database, or one
// built before the version was recorded).
int versioneDatabaseDemo(platform::db::Connessione& connessione);

// The twelve SIDI liquidation types of the ministry, in their order, as the demo's liquidation area
// stores them (numbered from 1).
QStringList tipiLiquidazioneSidi();

}  // namespace voved
