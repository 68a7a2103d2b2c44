/*
 * Builds the monthly DM10 records of one position, ordinary or accessory, as text lines of 120
 * characters. Each record is described as a list of fields, which one routine evaluates and joins
 * at fixed widths; the amounts come from the table of totals in the context, so that table must be
 * complete before the assembly starts. The assembly asks for the records in file order, because
 * the quadro B rows add their columns to a shared accumulator that the "**24" row then prints.
 * Failures are trapped twice, by field and by record. A separate routine at the end works on the
 * table itself: it builds the general row and returns a total as text.
 */
#include "returns/monthly/record_dm10.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "returns/letture_invii.h"
#include "returns/monthly/scelte_elenco.h"
#include "shell/messaggi.h"

#include <QVariant>

#include <cmath>
#include <functional>
#include <vector>

namespace returns::monthly {

namespace {

namespace tipo = output::Tipi_FormattaStringa;
using platform::Errore;

// One field of a record: its width, its kind (text 0 or number 5) and how its value is found.
struct Campo {
  int larghezza;
  int tipo;
  // Run by Componi inside its trap, not when the list of fields is built, so a failing reading or
  // amount costs one field and not the whole record.
  std::function<QString()> valore;
};

Campo campoTesto(int larghezza, QString valore) {
  return {larghezza, tipo::Testo_Sinistra, [v = std::move(valore)] { return v; }};
}

Campo campoVuoto(int larghezza) {
  return campoTesto(larghezza, QString());
}

// A number as the formatter reads it: "." before the decimals, no exponent.
QString testoNumeroDm10(double valore) {
  // Infinity and NaN have no digits to lay out. Raised while Componi evaluates the field, the
  // error is told to the user and the amount becomes zeros.
  if (!std::isfinite(valore)) throw Errore(platform::codici::Overflow);
  return QString::number(valore, 'f', 9);
}

// Takes a function, not a number, so that both the calculation and the check for a finite result
// happen under Componi's trap.
Campo campoNumero(int larghezza, std::function<double()> valore) {
  return {larghezza, 5, [v = std::move(valore)] { return testoNumeroDm10(v()); }};
}

// Lays the fields out one after the other. A field whose value fails is told with its place and
// the builder's name, and is left blank (an amount: zeros).
QString Componi(platform::Ambiente& ambiente, const char* nome, const std::vector<Campo>& campi) {
  QString record;
  for (std::size_t i = 0; i < campi.size(); ++i) {
    const Campo& c = campi[i];
    QString valore;
    try {
      valore = c.valore();
    } catch (const Errore& e) {
      // The place shown counts from 1: the third field of the list is told as 3. Only Errore is
      // caught here; other exceptions leave the routine.
      ambiente.host().messageBox(
          QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(static_cast<long>(i + 1)) +
              QStringLiteral(" della Sub ") + QString::fromLatin1(nome) +
              QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
              shell::Str(e.numero()) + QStringLiteral("-") + e.descrizione(),
          platform::mb::Critical);
      valore.clear();
    }
    QString cella;
    // A number is blank here only after its value failed, since testoNumeroDm10 always gives
    // digits. A failed amount 12 wide becomes twelve zeros.
    if (c.tipo == tipo::Intero && valore.trimmed().isEmpty()) {
      cella = QString(c.larghezza, QLatin1Char('0'));
    } else {
      // Outside the trap above: an Errore raised by the formatter drops the whole record and is
      // told by Prepara_File.
      cella = output::Formatta_Campo_Record(ambiente, valore, c.tipo, c.larghezza);
      // A cell of the wrong length would shift every field after it, so it is replaced whole by
      // filler, not cut or padded.
      if (cella.size() != c.larghezza)
        cella = QString(c.larghezza, c.tipo == tipo::Intero ? QLatin1Char('0') : QLatin1Char(' '));
    }
    record += cella;
  }
  return record;
}

double T(const Contesto_DM10& c, int riga, int colonna) {
  return c.Totali[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

// Any Tp_Posizione other than the accessory one reads the ordinary position. The reference points
// into `c` and is valid only as long as it.
const QString& Pos(const Contesto_DM10& c, int Tp_Posizione, int voce) {
  return c.Variabili.Posizioni_Inps[static_cast<std::size_t>(Tp_Posizione == Posizione_Accessoria ? 1 : 0)]
                                   [static_cast<std::size_t>(voce)];
}

// The ordinary position joins full time and part time; the accessory one has a single row. All
// four kinds of record take their amount from here, so they agree with one another.
double Contributi_Posizione(const Contesto_DM10& c, int Tp_Posizione) {
  using namespace Riga_DM10;
  if (Tp_Posizione == Posizione_Accessoria) return T(c, Accessori, Colonna_DM10::Contributi);
  return T(c, Tempo_Pieno, Colonna_DM10::Contributi) + T(c, Part_Time, Colonna_DM10::Contributi);
}

// Month first, to fill a field of six characters: "03" and "2021" give "032021".
QString periodoDm10(const Contesto_DM10& c) {
  return c.Mese_Ril + c.Anno_Sel;
}

QString Istituto(platform::Ambiente& ambiente, const Contesto_DM10& c, int selettore) {
  QString descr;
  Leggi_Id_Scuola_Istituto(ambiente, c.Variabili.Codici_Generali[0], descr, selettore);
  return descr;
}

QString Cf_Capo_Istituto(platform::Ambiente& ambiente, const Contesto_DM10& c) {
  QString id = c.Variabili.Codici_Generali[1];
  QString descr;
  Leggi_Id_Dipendente(ambiente, id, descr, 1);
  // The reading can give back the word ERRORE in place of a value; it is turned into empty text so
  // that the word never reaches the record.
  return descr == QLatin1String("ERRORE") ? QString() : descr;
}

// The print date as ddmmyyyy; "00000000" when the box holds no date.
QString Data_Esecutivita(const QString& data) {
  QString cifre = data;
  cifre.remove(QLatin1Char('/'));
  // Covers an empty box, a mask with only its slashes left, and "00/00/0000".
  if (cifre.trimmed().isEmpty() || cifre == QLatin1String("00000000")) return QStringLiteral("00000000");
  // Cut by position, so the date must be dd/mm/yyyy with two-digit day and month: "05/03/2021"
  // gives "05032021".
  return data.mid(0, 2) + data.mid(3, 2) + data.mid(6, 4);
}

// Columns A to D of a quadro row.
std::array<double, 4> Colonne_Rigo(const Contesto_DM10& c, int Tp_Posizione, const QString& quadro,
                                   const QString& rigo, bool& somma) {
  using namespace Riga_DM10;
  namespace col = Colonna_DM10;
  const bool ord = Tp_Posizione != Posizione_Accessoria;
  // Tells Prepara_Record_3 whether the row enters the column totals. It stays false for quadro A
  // and for "**33", and is true for the other quadro B rows that get here.
  somma = false;
  if (quadro == QLatin1String("A")) {
    if (rigo != QLatin1String("**01")) return {0, 0, 0, 0};
    // Column A counts everybody, column B the part-timers among them: 10 full time and 3 part time
    // give 13 and 3.
    if (ord)
      return {T(c, Tempo_Pieno, col::Maschi) + T(c, Tempo_Pieno, col::Femmine) + T(c, Part_Time, col::Maschi) +
                  T(c, Part_Time, col::Femmine),
              T(c, Part_Time, col::Maschi) + T(c, Part_Time, col::Femmine), 0, 0};
    return {T(c, Accessori, col::Maschi) + T(c, Accessori, col::Femmine), 0, 0, 0};
  }
  if (quadro != QLatin1String("B")) return {0, 0, 0, 0};
  if (rigo == QLatin1String("**24") || rigo == QLatin1String("**33")) return {0, 0, 0, 0};
  somma = true;
  if (rigo == QLatin1String("MA00"))
    return {ord ? T(c, Tempo_Pieno, col::Maschi) + T(c, Part_Time, col::Maschi) : T(c, Accessori, col::Maschi), 0,
            0, 0};
  if (rigo == QLatin1String("FE00"))
    return {ord ? T(c, Tempo_Pieno, col::Femmine) + T(c, Part_Time, col::Femmine) : T(c, Accessori, col::Femmine),
            0, 0, 0};
  if (rigo == QLatin1String("FZ00")) {
    if (!ord) return {T(c, Accessori, col::Maschi) + T(c, Accessori, col::Femmine), 0, 0, 0};
    const double percentuali = T(c, Part_Time, col::Percentuali_Part_Time);
    // Part-timers count as full-time equivalents, from the sum of their percentages: three at 50
    // give 150, then 1.5, rounded to 2. The sum is rounded once, not person by person.
    const double equivalenti = percentuali == 0 ? 0 : Arrotonda_DM10(percentuali / 100);
    return {T(c, Tempo_Pieno, col::Maschi) + T(c, Tempo_Pieno, col::Femmine) + equivalenti, 0, 0, 0};
  }
  // A staff code row: its kind of service by the code.
  auto servizio = [&](int riga, int colonnaTempo) -> std::array<double, 4> {
    const double tempo = T(c, riga, colonnaTempo);
    // A time of zero is written as 1, and that 1 also enters the total of column B.
    return {T(c, riga, col::Maschi) + T(c, riga, col::Femmine), tempo == 0 ? 1 : tempo, T(c, riga, col::Retribuzione),
            T(c, riga, col::Contributi)};
  };
  // On the accessory position any code left at this point reads the accessory row; the code itself
  // is not compared.
  if (!ord) return servizio(Accessori, col::Giorni_Inps);
  // Full time is measured in days, part time in hours. Full time is tested first, so it would also
  // answer for part time if the two codes were equal.
  if (rigo == Pos(c, Posizione_Ordinaria, 4)) return servizio(Tempo_Pieno, col::Giorni_Inps);
  if (rigo == Pos(c, Posizione_Ordinaria, 5)) return servizio(Part_Time, col::Ore_Inps);
  return {0, 1, 0, 0};
}

}  // namespace

double Arrotonda_DM10(double valore) {
  const QString t = QString::number(std::fabs(valore), 'f', 9);
  const qsizetype punto = t.indexOf(QLatin1Char('.'));
  double intera = t.left(punto).toDouble();
  // The nine decimals are compared as text, which orders them as numbers because their length is
  // fixed. The threshold is just above .499, not .5: 12.499 gives 12, 12.4995 gives 13. The sign
  // is put back afterwards, so -12.5 gives -13.
  if (t.mid(punto + 1) > QLatin1String("499000000")) intera += 1;
  return valore < 0 ? -intera : intera;
}

QString Prepara_Record_1(platform::Ambiente& ambiente, const Contesto_DM10& c, int Tp_Posizione) {
  return Componi(ambiente, "Prepara_Riga_1",
                 {campoTesto(1, QStringLiteral("1")),
                  campoTesto(4, QStringLiteral("0001")),
                  campoNumero(12, [&] { return Contributi_Posizione(c, Tp_Posizione); }),
                  campoTesto(6, QStringLiteral("000001")),
                  {30, tipo::Testo_Sinistra, [&] { return Istituto(ambiente, c, 1); }},
                  {16, tipo::Testo_Sinistra, [&] { return Cf_Capo_Istituto(ambiente, c); }},
                  campoVuoto(8),
                  campoTesto(4, Pos(c, Tp_Posizione, 1)),
                  campoTesto(1, QStringLiteral("1")),
                  campoVuoto(15),
                  campoVuoto(20),
                  campoTesto(1, QStringLiteral("2")),
                  campoVuoto(2)});
}

QString Prepara_Record_2(platform::Ambiente& ambiente, const Contesto_DM10& c, int Tp_Posizione) {
  return Componi(ambiente, "Prepara_Riga_2",
                 {campoTesto(1, QStringLiteral("2")),
                  campoTesto(10, Pos(c, Tp_Posizione, 0)),
                  campoTesto(6, periodoDm10(c)),
                  campoNumero(12, [&] { return Contributi_Posizione(c, Tp_Posizione); }),
                  campoTesto(4, QStringLiteral("0002")),
                  {16, tipo::Testo_Sinistra, [&] { return Istituto(ambiente, c, 2); }},
                  {20, tipo::Testo_Sinistra, [&] { return Istituto(ambiente, c, 0); }},
                  campoTesto(5, Pos(c, Tp_Posizione, 2)),
                  campoTesto(16, Pos(c, Tp_Posizione, 3)),
                  campoTesto(2, QStringLiteral("00")),
                  campoTesto(8, Data_Esecutivita(c.Data_Stampa)),
                  campoTesto(1, QStringLiteral("1")),
                  campoTesto(1, QStringLiteral("0")),
                  campoTesto(1, QStringLiteral("0")),
                  campoTesto(1, QStringLiteral("1")),
                  campoTesto(1, QStringLiteral("1")),
                  campoVuoto(12),
                  campoVuoto(1),
                  campoVuoto(2)});
}

QString Prepara_Record_6(platform::Ambiente& ambiente, const Contesto_DM10& c, int Tp_Posizione) {
  // Used for two fields of this record, and evaluated and trapped separately for each.
  auto contributi = [&] { return Contributi_Posizione(c, Tp_Posizione); };
  return Componi(ambiente, "Prepara_Riga_6",
                 {campoTesto(1, QStringLiteral("6")),
                  campoTesto(10, Pos(c, Tp_Posizione, 0)),
                  campoTesto(6, periodoDm10(c)),
                  campoNumero(12, contributi),
                  campoTesto(4, QStringLiteral("0003")),
                  {16, tipo::Testo_Sinistra, [&] { return Cf_Capo_Istituto(ambiente, c); }},
                  campoTesto(4, Pos(c, Tp_Posizione, 1)),
                  campoVuoto(10),
                  campoTesto(1, QStringLiteral("0")),
                  campoVuoto(23),
                  campoNumero(12, contributi),
                  campoVuoto(19),
                  campoVuoto(2)});
}

// Builds one quadro row and, if the row counts, adds its columns to Tot_Colonne. N_Rec is padded
// to four digits: 4 becomes "0004".
QString Prepara_Record_3(platform::Ambiente& ambiente, const Contesto_DM10& c, int Tp_Posizione,
                         const QString& Cod_Quadro, const QString& Cod_Rigo, int N_Rec,
                         Totali_Colonne& Tot_Colonne) {
  bool somma = false;
  std::array<double, 4> colonne{};
  if (Cod_Quadro == QLatin1String("B") && Cod_Rigo == QLatin1String("**24")) {
    // The total row prints what the earlier rows have accumulated. `somma` stays false, so it is
    // not added to itself.
    colonne = Tot_Colonne;
  } else {
    colonne = Colonne_Rigo(c, Tp_Posizione, Cod_Quadro, Cod_Rigo, somma);
  }
  if (somma)
    for (std::size_t i = 0; i < 4; ++i) Tot_Colonne[i] += colonne[i];
  return Componi(
      ambiente, "Prepara_Riga_3",
      {campoTesto(1, QStringLiteral("3")), campoTesto(10, Pos(c, Tp_Posizione, 0)),
       campoTesto(6, periodoDm10(c)), campoNumero(12, [&] { return Contributi_Posizione(c, Tp_Posizione); }),
       campoTesto(4, QStringLiteral("%1").arg(N_Rec, 4, 10, QLatin1Char('0'))), campoTesto(1, Cod_Quadro),
       campoTesto(4, Cod_Rigo), campoNumero(12, [=] { return colonne[0]; }),
       campoNumero(12, [=] { return colonne[1]; }), campoNumero(12, [=] { return colonne[2]; }),
       campoNumero(12, [=] { return colonne[3]; }), campoNumero(12, [] { return 0.0; }),
       campoNumero(12, [] { return 0.0; }), campoVuoto(8), campoVuoto(2)});
}

// Tot_Colonne is not cleared here: it must arrive at zero for each position, or "**24" would
// include the amounts of the previous one. If no step fails, the ordinary position gives 7 to 11
// records.
QStringList Prepara_File(platform::Ambiente& ambiente, const Contesto_DM10& c, int Tp_Posizione,
                         Totali_Colonne& Tot_Colonne) {
  using namespace Riga_DM10;
  namespace col = Colonna_DM10;
  QStringList righe;
  // Every step is trapped on its own: a failure is told and the assembly goes on with the next.
  auto passo = [&](const std::function<QString()>& record) {
    try {
      righe << record();
    } catch (const Errore& e) {
      ambiente.host().beep();
      ambiente.host().messageBox(
          QStringLiteral("Si è verificato l'errore ") + shell::Str(e.numero()) +
              QStringLiteral(" nella Routine ") + QStringLiteral("Prepara_File") +
              QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva"),
          platform::mb::Information, c.Titolo);
    }
  };
  auto rigo = [&](const QString& quadro, const QString& codice) {
    passo([&] {
      // The number follows the records already in the list: after the three opening ones, the
      // quadro A row is 4. A row that fails uses up no number, and the next one takes it.
      return Prepara_Record_3(ambiente, c, Tp_Posizione, quadro, codice, static_cast<int>(righe.size()) + 1,
                              Tot_Colonne);
    });
  };
  passo([&] { return Prepara_Record_1(ambiente, c, Tp_Posizione); });
  passo([&] { return Prepara_Record_2(ambiente, c, Tp_Posizione); });
  passo([&] { return Prepara_Record_6(ambiente, c, Tp_Posizione); });
  rigo(QStringLiteral("A"), QStringLiteral("**01"));
  const QString B = QStringLiteral("B");
  if (Tp_Posizione != Posizione_Accessoria) {
    // A staff code row depends on contributions, while "MA00" and "FE00" depend on heads: staff
    // without contributions are still counted in those two and in "FZ00".
    if (T(c, Tempo_Pieno, col::Contributi) > 0) rigo(B, Pos(c, Posizione_Ordinaria, 4));
    if (T(c, Part_Time, col::Contributi) > 0) rigo(B, Pos(c, Posizione_Ordinaria, 5));
    if (T(c, Tempo_Pieno, col::Maschi) + T(c, Part_Time, col::Maschi) > 0) rigo(B, QStringLiteral("MA00"));
    if (T(c, Tempo_Pieno, col::Femmine) + T(c, Part_Time, col::Femmine) > 0) rigo(B, QStringLiteral("FE00"));
  } else {
    if (T(c, Accessori, col::Contributi) > 0) rigo(B, Pos(c, Posizione_Accessoria, 4));
    if (T(c, Accessori, col::Maschi) > 0) rigo(B, QStringLiteral("MA00"));
    if (T(c, Accessori, col::Femmine) > 0) rigo(B, QStringLiteral("FE00"));
  }
  rigo(B, QStringLiteral("FZ00"));
  // Must follow every quadro B row that counts. With one man and one woman full time, with
  // contributions, column A adds 2 for the code row, 1, 1 and 2 for "FZ00": 6.
  rigo(B, QStringLiteral("**24"));
  rigo(B, QStringLiteral("**33"));
  return righe;
}

void Somma_Su_Campo(int Colonna, QString& Valore, int TpSer, int Tipo_Lavoro, Tabella_Totali_DM10& Totali) {
  // Column 0 means no total: Valore keeps what it held.
  if (Colonna == 0) return;
  if (Colonna < 0 || Colonna > 12 || TpSer < 1 || TpSer > 6) throw Errore(platform::codici::IndiceFuoriIntervallo);
  const auto col = static_cast<std::size_t>(Colonna);
  // TpSer 5 first adds rows 0 to 3 to the general row. The sums pile up on what is there, so each
  // column must be asked for once per listing, starting from zero.
  if (TpSer == 5) {
    for (std::size_t r = 0; r < 4; ++r) {
      Totali[Riga_DM10::Generale][col] += Totali[r][col];
      // Men and women are shown together, so asking for the men's column also totals the women's.
      // A further call for the women's column would add them twice.
      if (Colonna == Colonna_DM10::Maschi) Totali[Riga_DM10::Generale][Colonna_DM10::Femmine] += Totali[r][Colonna_DM10::Femmine];
    }
  }
  // TpSer counts from 1, the rows of the table from 0.
  const auto riga = static_cast<std::size_t>(TpSer - 1);
  auto testoTotale = [&](std::size_t c) { return platform::text::valueToText(QVariant(Totali[riga][c])); };
  if (Colonna != Colonna_DM10::Maschi) {
    Valore = testoTotale(col);
    return;
  }
  // For other kinds of work Valore is left as it was, though the general row has already been
  // updated.
  if (Tipo_Lavoro != Rilevazione_DM10 && Tipo_Lavoro != Rilevazione_UniEmens) return;
  const QString tre = QStringLiteral("   ");
  // Each count is set right in three characters: 5 and 12 give "M =  5    F = 12".
  Valore = QStringLiteral("M =") + (tre + testoTotale(Colonna_DM10::Maschi)).right(3) + QStringLiteral("    F =") +
           (tre + testoTotale(Colonna_DM10::Femmine)).right(3);
}

}  // namespace returns::monthly
