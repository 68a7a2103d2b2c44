/*
 * Fills the demo database's payroll tables with one parameter record, three signatories, six saved
 * lists with their rows, and four funding chapters with their allocations. generaCedolino builds
 * the lists in memory first, with rigaAccessoriDemo or rigaPeriodoDemo shaping the rows, then
 * hands them one by one to scriviListaDemo. While writing, it adds up the lists' totals by year,
 * chapter and sub-account, and the chapters written last read their committed amounts from those
 * sums, so the lists have to come before the chapters. Amounts stay in whole cents throughout the
 * sums and become text only when a record is written. The order of the lists matters too, because
 * a list's position becomes its movement number.
 */
#include "platform/db/connessione.h"
#include "platform/text/value.h"
#include "voved/demo_aree.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <map>

namespace voved::demo {

namespace {

// The stream of the central-payroll area.
constexpr std::uint64_t Flusso_Cedolino = 455;

// A chapter's descriptive data. Year, capitolo and piano together form the key under which the
// lists' totals are looked up; the pointers refer to string literals, so nothing here owns memory.
struct Capitolo_Demo {
  int anno;
  const char* capitolo;
  const char* piano;
  const char* descrizione;
  // "0" for the accessory chapters, "1" for the supply teachers' chapter, the same codes as in
  // Lista_Demo.
  const char* area;
};

// An amount in cents as the list window writes a row's amount and a list's total: "." between
// thousands and two decimals ("1.234,50").
QString importoListaDemo(long long centesimi) {
  // The sign is taken off before grouping and put back at the end; otherwise -123 would count as
  // four characters and get a separator right after the minus.
  const bool negativo = centesimi < 0;
  const long long assoluto = negativo ? -centesimi : centesimi;
  QString intero = QString::number(assoluto / 100);
  // Works from the right, so an insertion never shifts the positions still to be visited:
  // "1234567" becomes "1234.567", then "1.234.567". Stopping at i > 0 keeps "123" from turning
  // into ".123".
  for (qsizetype i = intero.size() - 3; i > 0; i -= 3) intero.insert(i, QLatin1Char('.'));
  return (negativo ? QStringLiteral("-") : QString()) + intero + QLatin1Char(',') +
         QStringLiteral("%1").arg(assoluto % 100, 2, 10, QLatin1Char('0'));
}

// An amount in cents in its shortest form with the decimal comma ("20750,5"), as a chapter's
// committed total and a supply teacher's salary columns are written.
QString importoBreveDemo(long long centesimi) {
  // The only step that leaves whole cents for a floating-point number, and it serves the text
  // alone: 48702 becomes 487.02 and is written "487,02". Sums are made before this call, not on
  // its result.
  return platform::text::valueToText(QVariant(double(centesimi) / 100.0));
}

// A quantity as typed: "12", "4,5".
QString quantitaDemo(int decimi) {
  // Tenths are split into whole part and one decimal, and a zero decimal is dropped: 155 gives
  // "15,5", 120 gives "12". The split expects a quantity that is not negative.
  return decimi % 10 == 0 ? QString::number(decimi / 10)
                          : QString::number(decimi / 10) + QLatin1Char(',') + QString::number(decimi % 10);
}

// One beneficiary's row. The importo is kept in cents beside the texts so that totals need not be
// read back from formatted strings.
struct Riga_Demo {
  QString codice;  // fs_dip_id, "99999" for a beneficiary without employee record
  QString nota;
  // Indexed like the list's titoli and valori: position k belongs to column k + 1. An entry left
  // empty is stored as "0".
  std::array<QString, 8> quantita;
  long long importo = 0;  // cents
};

// One saved list with its header and rows. The texts start out null, and scriviListaDemo relies on
// that to tell what a list leaves unset.
struct Lista_Demo {
  int anno = 0;
  int mese = 0;
  QString capitolo, piano, compenso, sottocompenso, nome_file, oggetto, tp_tass, dt_inizio, dt_fine;
  std::array<QString, 8> titoli;
  // Unit values as text with a decimal comma. They must be filled in before rigaAccessoriDemo is
  // called, since it multiplies by them; an empty one counts as zero.
  std::array<QString, 8> valori;
  bool autorizzata = false;
  // "1" marks the supply teachers' list; the lists that leave it empty receive "0" just before
  // they are written.
  QString area;
  QList<Riga_Demo> righe;
};

// The name of an employee as the list's line shows it, by which a saved list's rows are sorted.
QString nomeDipendenteDemo(platform::db::Connessione& db, const QString& id) {
  // Runs one query per call, and the sort calls it twice per comparison, which is bearable only
  // for lists of a few rows.
  platform::db::Recordset rs =
      db.query(QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
  // A code without an employee record, such as "99999", is sorted under this text and so lands
  // among the names near "D", not at the end.
  if (rs.eof()) return QStringLiteral("Dip. non codificato ");
  return (rs.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
          rs.text(QStringLiteral("fs_dip_nome")).trimmed())
      .left(26);
}

// A supply teacher's period line: protocol, appointment date, qualification, the service dates,
// days paid and reduced, weekly hours, full chair, the six salary columns and the holiday days.
QString rigaPeriodoDemo(const QString& protocollo, const QDate& nomina, const QString& qualifica, const QDate& inizio,
                        const QDate& fine, int giorni, const QString& ore, const std::array<long long, 6>& voci) {
  const QString f = QStringLiteral("dd/MM/yyyy");
  const QChar b = QLatin1Char('|');
  // Builds a fixed-width line with a bar before each field and none after the last. Protocol and
  // qualification are both padded and cut, while the right-justified fields are only padded, so a
  // longer value there would shift what follows. The dates must be valid, as an invalid QDate
  // gives an empty text.
  QString r = b + protocollo.leftJustified(6, QLatin1Char(' '), true) + b + nomina.toString(f) + b +
              qualifica.leftJustified(2, QLatin1Char(' '), true) + b + inizio.toString(f) + b + fine.toString(f) + b +
              QString::number(giorni).rightJustified(2) + b + QStringLiteral(" 0") + b + ore.rightJustified(5) + b +
              QLatin1Char('1');
  // The order of voci is the order of the list's six columns, and each amount takes ten
  // characters: 162340 cents becomes "1623,4" behind four blanks.
  for (const long long v : voci) r += b + importoBreveDemo(v).rightJustified(10);
  // Untaken holidays paid: their days.
  r += b + (voci[5] != 0 ? QStringLiteral("1,33") : QStringLiteral("0")).rightJustified(5);
  return r;
}

// Writes one list: the header first, then its rows under the same movement number. numero must
// differ from list to list, and l.area must already be set because both header and rows carry it.
// The rows are sorted inside l itself, so the caller's list is reordered as well.
void scriviListaDemo(Contesto& c, int numero, Lista_Demo& l) {
  platform::db::Connessione& db = c.connessione;
  // Stored as a save stores them: by the name the line shows.
  std::stable_sort(l.righe.begin(), l.righe.end(), [&db](const Riga_Demo& a, const Riga_Demo& b) {
    return nomeDipendenteDemo(db, a.codice) < nomeDipendenteDemo(db, b.codice);
  });
  // Summed in cents from the same values that the rows print, so the header total agrees with its
  // rows to the cent.
  long long totale = 0;
  for (const Riga_Demo& r : l.righe) totale += r.importo;
  // As a save writes them: the columns always written get a text, an empty one included; the later
  // ones only when not empty.
  const auto testo = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
  const auto testoNonVuoto = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
  QList<QPair<QString, QVariant>> testata{{QStringLiteral("prg_movimento"), numero},
                                          {QStringLiteral("fs_tes_sc"), c.scuole.value(0)},
                                          {QStringLiteral("fs_tes_anno"), QString::number(l.anno)},
                                          {QStringLiteral("fs_tes_mese"), QString::number(l.mese)},
                                          {QStringLiteral("fs_tes_capitolo"), l.capitolo},
                                          {QStringLiteral("fs_tes_sottoconto"), l.piano},
                                          {QStringLiteral("fs_tes_Str_Retr"), testo(l.compenso)},
                                          {QStringLiteral("fs_tes_nome_file"), l.nome_file}};
  // All eight columns are written even when the list uses one or two: an unused one gets an empty
  // title and the value "0".
  for (int k = 0; k < 8; ++k) {
    testata.append({QStringLiteral("fs_tes_des_col%1").arg(k + 1), testo(l.titoli[size_t(k)])});
    testata.append({QStringLiteral("fdc_tes_val_col%1").arg(k + 1),
                    l.valori[size_t(k)].isEmpty() ? QStringLiteral("0") : l.valori[size_t(k)]});
  }
  testata << QPair<QString, QVariant>{QStringLiteral("fdc_tes_val_Tot"), importoListaDemo(totale)}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_flg_aut"), l.autorizzata ? QStringLiteral("1") : QStringLiteral("0")}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_flg1"), l.area}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_flg2"), QStringLiteral("0")}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_tp_tass"), testoNonVuoto(l.tp_tass)}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_dt_in_comp"), testoNonVuoto(l.dt_inizio)}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_dt_fi_comp"), testoNonVuoto(l.dt_fine)}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_cod_sottoc"), testoNonVuoto(l.sottocompenso)}
          << QPair<QString, QVariant>{QStringLiteral("fs_tes_oggetto"), testoNonVuoto(l.oggetto)};
  c.inserisci(QStringLiteral("tb_sti_cu_tes_brondal"), testata);
  // Row numbers start at 1 and follow the sorted order, so the sort has to come before this loop.
  int prg = 0;
  for (const Riga_Demo& r : l.righe) {
    QList<QPair<QString, QVariant>> riga{{QStringLiteral("prg_movimento"), numero},
                                         {QStringLiteral("prg_riga"), ++prg},
                                         {QStringLiteral("fs_rig_dip_id"), r.codice},
                                         {QStringLiteral("fs_rig_nota"), testo(r.nota)},
                                         {QStringLiteral("fdc_rig_importo"), importoListaDemo(r.importo)},
                                         {QStringLiteral("fs_rig_flg1"), l.area},
                                         {QStringLiteral("fs_rig_flg2"), QStringLiteral("0")}};
    for (int k = 0; k < 8; ++k)
      riga.append({QStringLiteral("fdc_rig_num_col%1").arg(k + 1),
                   r.quantita[size_t(k)].isEmpty() ? QStringLiteral("0") : r.quantita[size_t(k)]});
    c.inserisci(QStringLiteral("tb_sti_cu_rig_brondal"), riga);
  }
}

// A row of an accessory list: its quantities (in tenths) times the list's unit values (in cents),
// each product rounded to cents.
Riga_Demo rigaAccessoriDemo(const QString& codice, const QString& nota, const Lista_Demo& l,
                            std::initializer_list<int> decimi) {
  Riga_Demo r;
  r.codice = codice;
  r.nota = nota;
  int k = 0;
  // Quantity k is paired with unit value k by position, so an unused leading column needs an
  // explicit 0. At most eight quantities fit the arrays.
  for (const int q : decimi) {
    r.quantita[size_t(k)] = quantitaDemo(q);
    const long long valore =
        std::llround(QString(l.valori[size_t(k)]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
    // Cents times tenths is ten times too large; adding 5 before the division rounds halves up.
    // "17,5" for 15.5 hours is (1750 * 155 + 5) / 10 = 27125 cents, and 125 cents for 3 tenths
    // gives 38 rather than 37.
    r.importo += (valore * q + 5) / 10;
    ++k;
  }
  return r;
}

}  // namespace

// The central payroll (OpzioniDemo::areeSuccessive): parameter record 1; the decree's three
// signatories; saved lists of both areas
// (three accessory lists of the demo's financial year, one of them authorised, one of the year
// before, one of 2012 on a pay structure, a supply teachers' list); the funding chapters of the
// year in both areas and the previous year's chapter that a carry-over reads, with their
// allocation rows, each committed total that of the chapter's lists.
void generaCedolino(Contesto& c) {
  // With the option off nothing at all is written here, the supply teachers' part included.
  if (!c.opzioni.areeSuccessive) return;
  generaSupplentiCedolino(c);
  Casuale x = c.flusso(Flusso_Cedolino);
  const int anno = c.opzioni.annoScolastico;

  // The responsible office is the province of the institute.
  QString provincia = QStringLiteral("RM");
  {
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_comuni_pr FROM tb_usr_comuni, tb_usr_user WHERE fs_comuni_id = fs_user_com_id AND "
                       "fs_user_id = ?"),
        {c.scuole.value(0)});
    // "RM" stays when the institute has no matching municipality or its province is empty.
    if (!rs.eof() && !rs.text(QStringLiteral("fs_comuni_pr")).isEmpty()) provincia = rs.text(QStringLiteral("fs_comuni_pr"));
  }
  // A random code of one letter and a three-digit number, in the form "K417".
  const QString servizio = QString(QChar(u'A' + x.intero(0, 25))) + QString::number(x.intero(100, 999));
  const auto data = [](int giorno, int mese, int a) {
    return QDate(a, mese, giorno).toString(QStringLiteral("dd/MM/yyyy"));
  };
  // A positional text of 70 characters: a date, six digits, fourteen zeros, a second date and
  // three fields of ten, the last one blank. The padding is part of the value, so trimming it or
  // changing a width moves the later fields. For 2024 the dates are 01/01/2022 and 01/04/2023.
  const QString stipendi = data(1, 1, anno - 2) + QStringLiteral("111111") + QString(14, QLatin1Char('0')) +
                           data(1, 4, anno - 1) + QStringLiteral("CO").leftJustified(10, QLatin1Char(' ')) +
                           QStringLiteral("COAP").leftJustified(10, QLatin1Char(' ')) + QString(10, QLatin1Char(' '));
  c.inserisci(QStringLiteral("tb_sti_cu_par_brondal"),
              {{QStringLiteral("fi_par_prg"), 1},
               {QStringLiteral("fs_par_cod_ente"), QStringLiteral("0022")},
               {QStringLiteral("fs_par_cod_uff_resp"), provincia},
               {QStringLiteral("fs_par_cod_uff_serv"), servizio},
               {QStringLiteral("fs_par_path_matr"), QStringLiteral("C:\\BRONDAL\\CU\\IMG\\")},
               {QStringLiteral("fs_par_path_dest"), QStringLiteral("C:\\BRONDAL\\CU\\XML\\")},
               {QStringLiteral("fs_par_nome_file_matr"), QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf")},
               {QStringLiteral("fs_par_flg_vari"), stipendi}});
  // The three signatories of the spending decree.
  const char* const firme[][3] = {{"0001", "Il Dirigente Scolastico", "Prof.ssa Angela Martini"},
                                  {"0002", "Il Direttore S.G.A.", "Dott. Stefano Galli"},
                                  {"0003", "Il Collaboratore Vicario", "Prof. Roberto Conti"}};
  for (const auto& f : firme)
    c.inserisci(QStringLiteral("tb_sti_firme"), {{QStringLiteral("fs_firme_id"), QString::fromLatin1(f[0])},
                                                 {QStringLiteral("fs_firme_desc"), QString::fromLatin1(f[1])},
                                                 {QStringLiteral("fs_firme_nome"), QString::fromLatin1(f[2])}});

  // ---- The saved lists ----
  // The staff of the accessory lists and the supply teachers of the salary list.
  QStringList personale;
  // Teachers without tenure. They are also in personale, so the same person can appear in an
  // accessory list and in the salary list.
  QStringList supplenti;
  for (const Dipendente& d : c.personale) {
    // Outsiders are left out of both groups.
    if (d.estraneo) continue;
    if (d.docente && !d.diRuolo) supplenti << d.id;
    personale << d.id;
  }
  // The salary list needs three people; missing ones are taken from the other staff in order, and
  // the contains test prevents a person from being taken twice. With fewer than three staff in
  // all, the group stays short.
  for (const QString& id : personale) {
    if (supplenti.size() >= 3) break;
    if (!supplenti.contains(id)) supplenti << id;
  }
  // Wraps round when the staff is smaller than the index: with 8 people, index 10 gives number 2.
  // The lower bound of 1 avoids a modulo by zero, and an empty staff yields an empty code.
  const auto dipendente = [&personale](int i) { return personale.value(i % std::max<qsizetype>(personale.size(), 1)); };
  // The pay structure of a list of the years before NoiPA.
  QString struttura;
  {
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT fs_strl_id FROM tb_sti_stru_liq ORDER BY fs_strl_id"));
    // The first existing structure by id is used, so the 2012 list refers to a record that is
    // present.
    if (!rs.eof()) struttura = rs.text(QStringLiteral("fs_strl_id")).trimmed();
  }
  // Without a usable structure one is inserted here, before the list that refers to it.
  if (struttura.isEmpty()) {
    struttura = QStringLiteral("4101");
    c.inserisci(QStringLiteral("tb_sti_stru_liq"), {{QStringLiteral("fs_strl_id"), struttura},
                                                    {QStringLiteral("fs_strl_des"), QStringLiteral("COMPENSI FONDO DI ISTITUTO")}});
  }
  // First and last day of a month as text; the length comes from the calendar, so February 2024
  // gives 01/02/2024 and 29/02/2024.
  const auto periodo = [&data](int mese, int a) {
    const QDate primo(a, mese, 1);
    return std::pair{data(1, mese, a), data(primo.daysInMonth(), mese, a)};
  };

  // Collected first and written afterwards in one loop. The position plus one becomes the movement
  // number, so inserting a list in the middle renumbers those behind it.
  QList<Lista_Demo> liste;
  {
    // The school fund of the year: extra teaching and non-teaching hours.
    Lista_Demo l;
    l.anno = anno;
    l.mese = 2;
    l.capitolo = QStringLiteral("2155");
    l.piano = QStringLiteral("05");
    l.compenso = QStringLiteral("A006");
    l.sottocompenso = QStringLiteral("0001");
    l.nome_file = QStringLiteral("FIS_Febbraio_") + QString::number(anno) + QStringLiteral(".xml");
    l.oggetto = QStringLiteral("Fondo d'istituto: attività aggiuntive di gennaio");
    l.tp_tass = QStringLiteral("TC");
    std::tie(l.dt_inizio, l.dt_fine) = periodo(1, anno);
    l.titoli[0] = QStringLiteral("Ore Insegn.");
    l.titoli[1] = QStringLiteral("Ore Non Ins.");
    l.valori[0] = QStringLiteral("35");
    l.valori[1] = QStringLiteral("17,5");
    const int ore[6][2] = {{10, 20}, {0, 40}, {25, 0}, {12, 15}, {0, 30}, {8, 10}};
    // The table holds whole hours, turned into tenths here. Row 3 gets an extra half hour to have
    // a decimal quantity: 12 hours at 35 and 15,5 at 17,5 make 420,00 + 271,25 = 691,25. The list
    // comes to 3.946,25.
    for (int i = 0; i < 6; ++i)
      l.righe << rigaAccessoriDemo(dipendente(i), QString(), l, {ore[i][0] * 10, ore[i][1] * 10 + (i == 3 ? 5 : 0)});
    liste << l;
  }
  {
    // Overtime of the support staff, one of them an outside collaborator without employee record.
    Lista_Demo l;
    l.anno = anno;
    l.mese = 3;
    l.capitolo = QStringLiteral("2155");
    l.piano = QStringLiteral("05");
    l.compenso = QStringLiteral("AA01");
    l.sottocompenso = QStringLiteral("ST01");
    l.nome_file = QStringLiteral("Straordinario_Marzo_") + QString::number(anno) + QStringLiteral(".xml");
    l.oggetto = QStringLiteral("Straordinario diurno del personale ATA di febbraio");
    l.tp_tass = QStringLiteral("TC");
    std::tie(l.dt_inizio, l.dt_fine) = periodo(2, anno);
    l.titoli[0] = QStringLiteral("Ore Straord.");
    l.valori[0] = QStringLiteral("14,5");
    // Gives 6, 10 and 14 hours, that is 87,00, 145,00 and 203,00. Indexes start at 6 to use other
    // people than the first list when the staff is large enough.
    for (int i = 0; i < 3; ++i) l.righe << rigaAccessoriDemo(dipendente(6 + i), QString(), l, {(6 + 4 * i) * 10});
    // With no employee record to supply a name, the note carries it. The 50 tenths are 5 hours,
    // worth 72,50.
    l.righe << rigaAccessoriDemo(QStringLiteral("99999"), QStringLiteral("VERDI LUCIA collaboratrice esterna"), l, {50});
    liste << l;
  }
  {
    // The instrumental functions, whose payment the ministry has authorised.
    Lista_Demo l;
    l.anno = anno;
    l.mese = 1;
    l.capitolo = QStringLiteral("2155");
    l.piano = QStringLiteral("05");
    l.compenso = QStringLiteral("A006");
    l.sottocompenso = QStringLiteral("0002");
    l.nome_file = QStringLiteral("Funzioni_Strumentali_") + QString::number(anno) + QStringLiteral(".xml");
    l.oggetto = QStringLiteral("Funzioni strumentali al piano dell'offerta formativa");
    l.tp_tass = QStringLiteral("TC");
    std::tie(l.dt_inizio, l.dt_fine) = periodo(1, anno);
    l.titoli[0] = QStringLiteral("Funzione");
    l.valori[0] = QStringLiteral("850");
    l.autorizzata = true;
    // Ten tenths are a quantity of 1, so each row is worth the full 850,00.
    for (int i = 0; i < 3; ++i) l.righe << rigaAccessoriDemo(dipendente(10 + i), QString(), l, {10});
    liste << l;
  }
  {
    // The school fund of the year before, on the chapter that the carry-over reads.
    Lista_Demo l;
    l.anno = anno - 1;
    l.mese = 12;
    l.capitolo = QStringLiteral("2155");
    l.piano = QStringLiteral("05");
    l.compenso = QStringLiteral("A006");
    l.sottocompenso = QStringLiteral("0001");
    l.nome_file = QStringLiteral("FIS_Dicembre_") + QString::number(anno - 1) + QStringLiteral(".xml");
    l.oggetto = QStringLiteral("Fondo d'istituto: saldo delle attività dell'anno");
    l.tp_tass = QStringLiteral("TC");
    std::tie(l.dt_inizio, l.dt_fine) = periodo(12, anno - 1);
    l.titoli[0] = QStringLiteral("Ore Insegn.");
    l.titoli[1] = QStringLiteral("Ore Non Ins.");
    l.valori[0] = QStringLiteral("35");
    l.valori[1] = QStringLiteral("17,5");
    // Hours in tenths.
    const int ore[5][2] = {{1000, 600}, {800, 1000}, {600, 1200}, {900, 400}, {800, 566}};
    // These figures are already tenths, so they are not multiplied by ten as in the first list.
    // The last row, 80 and 56,6 hours, is worth 2.800,00 + 990,50 = 3.790,50; the whole list comes
    // to 20.940,50, below the 22.000,00 allocated to that chapter.
    for (int i = 0; i < 5; ++i) l.righe << rigaAccessoriDemo(dipendente(i), QString(), l, {ore[i][0], ore[i][1]});
    liste << l;
  }
  {
    // A list of the years before NoiPA: a pay structure of the payroll in place of the compensation.
    Lista_Demo l;
    l.anno = 2012;
    l.mese = 11;
    l.capitolo = QStringLiteral("2155");
    l.piano = QStringLiteral("05");
    // The payroll structure goes into the field that otherwise holds the compensation code.
    // Sub-compensation, subject, tax type and period remain unset, so the header stores them as
    // null.
    l.compenso = struttura;
    l.nome_file = QStringLiteral("FIS_2012");
    l.titoli[0] = QStringLiteral("Ore");
    l.valori[0] = QStringLiteral("17,5");
    for (int i = 0; i < 3; ++i) l.righe << rigaAccessoriDemo(dipendente(i), QString(), l, {(10 + 5 * i) * 10});
    liste << l;
  }
  {
    // The supply teachers' salaries of March, their appointments complete; one qualification is not
    // in the NoiPA table.
    Lista_Demo l;
    l.anno = anno;
    l.mese = 3;
    l.capitolo = QStringLiteral("2154");
    l.piano = QStringLiteral("07");
    l.nome_file = QStringLiteral("Supplenti_0324.xml");
    l.oggetto = QStringLiteral("Supplenze brevi e saltuarie di marzo");
    l.tp_tass = QStringLiteral("TC");
    const char* const titoli[] = {"Stipendio", "Ind.I.Sp.", "Ind.Va.C.", "13^ Mens.", "As.Nucl.F", "Ferie N.G"};
    // A unit value of 1 lets the quantity columns hold the salary amounts themselves.
    for (int k = 0; k < 6; ++k) {
      l.titoli[size_t(k)] = QString::fromLatin1(titoli[k]);
      l.valori[size_t(k)] = QStringLiteral("1");
    }
    // One appointment in March: da and a are the first and last day of service, and voci holds
    // cents in the order of the titles above.
    struct Servizio {
      const char* protocollo;
      int giornoNomina;
      const char* qualifica;
      int da, a;
      const char* ore;
      std::array<long long, 6> voci;
    };
    const Servizio servizi[] = {
        {"1201", 28, "K1", 1, 31, "18.00", {162340, 0, 1136, 13528, 0, 0}},
        {"1245", 4, "K3", 5, 20, "12.00", {48702, 0, 341, 4058, 0, 6494}},
        {"1260", 10, "K0", 11, 31, " 9.00", {32468, 0, 227, 2705, 5215, 0}},
    };
    for (int i = 0; i < 3; ++i) {
      const Servizio& s = servizi[i];
      // A full month of 31 days is paid as 30, other periods by their calendar days with both ends
      // included: 1 to 31 gives 30, 5 to 20 gives 16, 11 to 31 gives 21.
      const int giorni = s.a - s.da + 1 == 31 ? 30 : s.a - s.da + 1;
      Riga_Demo r;
      r.codice = supplenti.value(i);
      r.nota = rigaPeriodoDemo(QString::fromLatin1(s.protocollo), QDate(anno, 3, s.giornoNomina), QString::fromLatin1(s.qualifica),
                               QDate(anno, 3, s.da), QDate(anno, 3, s.a), giorni, QString::fromLatin1(s.ore), s.voci);
      // The row is filled directly, not through rigaAccessoriDemo, because these quantities are
      // amounts with cents and not tenths. The first row adds up to 162340 + 1136 + 13528 = 177004
      // cents.
      for (int k = 0; k < 6; ++k) {
        r.quantita[size_t(k)] = importoBreveDemo(s.voci[size_t(k)]);
        r.importo += s.voci[size_t(k)];
      }
      l.righe << r;
    }
    l.area = QStringLiteral("1");
    liste << l;
  }
  // Cents by year, chapter and sub-account joined into one text, such as "2024215505". The parts
  // have fixed lengths here, so different keys cannot run together.
  std::map<QString, long long> impegnati;
  for (int i = 0; i < liste.size(); ++i) {
    Lista_Demo& l = liste[i];
    // Must precede the write, which copies the area into the header and the rows.
    if (l.area.isEmpty()) l.area = QStringLiteral("0");
    scriviListaDemo(c, i + 1, l);
    long long totale = 0;
    for (const Riga_Demo& r : l.righe) totale += r.importo;
    // A new key starts from zero, and lists on the same key add up. The three accessory lists of
    // the year give 394625 + 50750 + 255000 = 700375 cents, written as "7003,75" on their chapter.
    impegnati[QString::number(l.anno) + l.capitolo + l.piano] += totale;
  }

  // ---- The funding chapters, their committed totals those of their lists ----
  struct Assegnazione_Demo {
    const char* descrizione;
    long long importo;  // cents
  };
  // A chapter with its allocations, kept together so that the allocated total is always the sum of
  // the rows written under it.
  struct Capitolo_Righe_Demo {
    Capitolo_Demo capitolo;
    QList<Assegnazione_Demo> righe;
  };
  const Capitolo_Righe_Demo capitoli[] = {
      {{anno, "2155", "05", "Fondo dell'istituzione scolastica", "0"},
       {{"Assegnazione esercizio", 1800000}, {"Integrazione per l'ampliamento dell'offerta formativa", 500000},
        {"Economie dell'esercizio precedente", 200000}}},
      {{anno, "2155", "06", "Ore eccedenti per la sostituzione dei colleghi", "0"},
       {{"Assegnazione esercizio", 100000}, {"Integrazione di settembre", 50000}}},
      {{anno, "2154", "07", "Supplenze brevi e saltuarie", "1"},
       {{"Assegnazione esercizio", 3500000}, {"Prima integrazione", 1500000}, {"Seconda integrazione", 700000},
        {"Terza integrazione", 300000}}},
      {{anno - 1, "2155", "05", "Fondo dell'istituzione scolastica", "0"},
       {{"Assegnazione esercizio", 2000000}, {"Integrazione per l'ampliamento dell'offerta formativa", 200000}}},
  };
  for (const Capitolo_Righe_Demo& cr : capitoli) {
    const Capitolo_Demo& k = cr.capitolo;
    const QString a = QString::number(k.anno);
    // Computed from the allocations instead of being typed in: 1800000 + 500000 + 200000 cents
    // give "25000".
    long long stanziato = 0;
    for (const Assegnazione_Demo& r : cr.righe) stanziato += r.importo;
    // Built exactly like the key in impegnati. Using find rather than the index operator keeps a
    // chapter without lists, such as "06", apart from one with a zero total, and its committed
    // amount is stored as null.
    const auto impegnato = impegnati.find(a + QString::fromLatin1(k.capitolo) + QString::fromLatin1(k.piano));
    c.inserisci(QStringLiteral("tb_sti_cu_fi_tes_brondal"),
                {{QStringLiteral("fs_fi_tes_anno"), a},
                 {QStringLiteral("fs_fi_tes_capitolo"), QString::fromLatin1(k.capitolo)},
                 {QStringLiteral("fs_fi_tes_sottoconto"), QString::fromLatin1(k.piano)},
                 {QStringLiteral("fs_fi_tes_des_cap"), QString::fromUtf8(k.descrizione)},
                 {QStringLiteral("fdc_fi_tes_val_stanziato"), importoBreveDemo(stanziato)},
                 {QStringLiteral("fdc_fi_tes_val_richiesto"), QVariant()},
                 {QStringLiteral("fdc_fi_tes_val_autorizzato"),
                  impegnato != impegnati.end() ? QVariant(importoBreveDemo(impegnato->second)) : QVariant()},
                 {QStringLiteral("fs_fi_tes_flg1"), QString::fromLatin1(k.area)},
                 {QStringLiteral("fs_fi_tes_flg2"), QStringLiteral("0")}});
    // Numbers the allocations from 1 within each chapter. The first one is written with the
    // chapter's year in its description, so the text given for it in the table above is not the
    // one stored.
    int n = 0;
    for (const Assegnazione_Demo& r : cr.righe) {
      ++n;
      c.inserisci(QStringLiteral("tb_sti_cu_fi_rig_brondal"),
                  {{QStringLiteral("fs_fi_rig_anno"), a},
                   {QStringLiteral("fs_fi_rig_capitolo"), QString::fromLatin1(k.capitolo)},
                   {QStringLiteral("fs_fi_rig_sottoconto"), QString::fromLatin1(k.piano)},
                   {QStringLiteral("fi_fi_rig_riga"), n},
                   {QStringLiteral("fs_fi_rig_desc"),
                    n == 1 ? QStringLiteral("Assegnazione esercizio ") + a : QString::fromUtf8(r.descrizione)},
                   {QStringLiteral("fdc_fi_rig_importo"), importoBreveDemo(r.importo)},
                   {QStringLiteral("fs_fi_rig_flg1"), QString::fromLatin1(k.area)},
                   {QStringLiteral("fs_fi_rig_flg2"), QStringLiteral("0")}});
    }
  }
}

}  // namespace voved::demo
