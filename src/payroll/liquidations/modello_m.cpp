// Modello M of the liquidation window: its heading, the line of a group, the totals line, the
// figures of each pay summary and the month's rows of c_modm.txt.

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/riprova_disco.h"
#include "output/scelta_campi.h"
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/liquidations/qvstexli.h"
#include "payroll/liquidations/ritenute_liquidazioni.h"
#include "payroll/liquidations/totali_liquidazioni.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace payroll::liquidations {

namespace {

// The width of column i (1 to 9) of Modello M.
int larghezzaModM(const QVSTEXLI& f, int colonna) {
  // The width string holds two digits per column, and the column number counts from 1: column 3
  // takes the characters at positions 4 and 5.
  return int(shell::Valore_Iniziale(f.Arrays.Lunghezze_Campi_Aree[0].mid(2 * (colonna - 1), 2)));
}

// Fixed notation with two decimals and a decimal point: 1234.5 becomes 1234.50.
QString numeroModM(double valore) {
  return QString::number(valore, 'f', 2);
}

double valoreOZero(const QVariant& v) {
  return v.isNull() ? 0.0 : v.toDouble();
}

// A use of Null passes in silence and simply leaves the column empty. Any other exception,
// including one that is not a platform error, is reported with its column number.
void erroreColonnaModM(QVSTEXLI& f, int colonna, const QString& nomeSub, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  if (errore != nullptr && errore->numero() == platform::codici::UsoNonValidoNull) return;
  payroll::Errore_Campo(f.ambiente(), colonna, nomeSub, e);
}

const char kNomeCModm[] = "c_modm.txt";

}  // namespace

// Gives the slot of Progressivi_Mod_M, from 3 to 6, in which a pay structure's month is summed;
// slots 1 and 2 belong to the group and the run. Text that is empty or does not start with a digit
// falls to 6, like a number outside the listed ranges. For example 38 and 132 give 3, 133 gives 6,
// 197 gives 5.
int Slot_Mod_M(const QString& struttura) {
  const QString testo = struttura.trimmed();
  if (testo.isEmpty() || !testo.front().isDigit()) return 6;
  const int v = int(shell::Valore_Iniziale(testo));
  if ((v >= 1 && v <= 3) || (v >= 38 && v <= 132)) return 3;
  if (v == 5 || v == 13) return 4;
  if (v == 18 || v == 197 || v == 198) return 5;
  return 6;
}

QString Figura_C_Modm(double valore) {
  QString testo = QString::number(valore, 'f', 2);
  // Zeros are cut only behind a decimal point and the loop stops at the point, so 100.00 becomes
  // 100 and not 1.
  if (testo.contains(QLatin1Char('.'))) {
    while (testo.endsWith(QLatin1Char('0'))) testo.chop(1);
    if (testo.endsWith(QLatin1Char('.'))) testo.chop(1);
  }
  // An amount that rounds to zero is written as a plain 0 without sign. This test stands before
  // the next two, which take the leading zero off fractions: 0.50 gives .5 and -0.50 gives -.5.
  if (testo == QLatin1String("-0") || testo.isEmpty()) return QStringLiteral("0");
  if (testo.startsWith(QLatin1String("0."))) testo.remove(0, 1);
  if (testo.startsWith(QLatin1String("-0."))) testo.remove(1, 1);
  return testo;
}

// Builds rows 5 to 8: dashes, two rows of column titles and a blank row, each cut into the nine
// column widths. Intestazione_Comune then adds the school and the title, and it measures the sheet
// on row 5, so it must come last.
void Intestazione_Mod_M(QVSTEXLI& f) {
  output::Righe_Intestazione& r = f.Stato.Righe_Intestazione;
  try {
    // On the printer each row opens with the separator as its left edge; on the other devices the
    // first column starts the row.
    const QString inizio =
        output::dispositivo(f.ambiente()).Tipo_Dispositivo == output::Dispositivo_Stampante ? f.Br : QString();
    // Clears what an earlier heading left in every row before rows 5 to 8 are built by appending.
    r.fill(QString());
    r[5] = r[6] = r[7] = r[8] = inizio;
    static const char* const sopra[] = {"Anno/MEse Pag.", "          Tipo Emolumento", "Num.", "", "", "", "", "",
                                        "Spesa Com-"};
    static const char* const sotto[] = {"", "", "Dip.", "NETTO", "IRPEF", "CONTRIBUTI", "IRAP", "ONERI PREV.",
                                        "plessiva"};
    for (int i = 1; i <= 9; ++i) {
      // A negative width is taken as 0, because left() with a negative count would give the whole
      // string.
      const int w = std::max(larghezzaModM(f, i), 0);
      r[5] += QString(w, QLatin1Char('-')) + f.Br;
      // The title is padded first and then cut, so it fills its column exactly: "Dip." becomes
      // "Dip" in a width of 3.
      r[6] += (QString::fromLatin1(sopra[i - 1]) + QString(w, QLatin1Char(' '))).left(w) + f.Br;
      r[7] += (QString::fromLatin1(sotto[i - 1]) + QString(w, QLatin1Char(' '))).left(w) + f.Br;
      r[8] += QString(w, QLatin1Char(' ')) + f.Br;
    }
    // The group titles stand at fixed places over the amounts.
    const auto sovrascrivi = [&r](int colonna, const QString& testo) {
      // The column counts from 1 and the text replaces what stands there, separators included, so
      // the row keeps its length. COMPENSO LORDO at 76 covers places 76 to 89. A row that is too
      // short is lengthened with blanks first.
      QString& riga = r[6];
      if (riga.size() < colonna - 1 + testo.size()) riga = riga.leftJustified(colonna - 1 + int(testo.size()), QLatin1Char(' '));
      riga.replace(colonna - 1, testo.size(), testo);
    };
    sovrascrivi(76, QStringLiteral("COMPENSO LORDO"));
    sovrascrivi(100, QStringLiteral("ONERI A CARICO AMM.NE"));
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    f.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub Intestazione_Mod_M.L'elaboraz.ne riprende "
                                       "dal campo successivo:") +
                            shell::ACapo + shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) +
                            QLatin1Char('-') + (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
                        platform::mb::Critical);
  }
  // Outside the try, so the school and the title are still set after an error in the column
  // titles.
  f.Intestazione_Comune();
}

// Appends to the row the figures of the group in slot 1. The key is cut by position: four
// characters of year, two of month, three of appointment type and four of pay structure. A key
// starting with 202403 prints 2024/ and the third month of the list.
void RigaDiStampa_Mod_M(QVSTEXLI& f, const QString& chiave, QString& riga) {
  const QString anno = chiave.mid(0, 4);
  const QString mese = chiave.mid(4, 2);
  const QString categoria = chiave.mid(6, 3);
  const QString struttura = chiave.mid(9, 4);
  const auto& gruppo = f.Stato.Progressivi_Mod_M[1];
  for (int i = 1; i <= 9; ++i) {
    QString testo;
    int tipo = i == 1 || i == 2 ? 0 : i == 3 ? 1 : 2;
    try {
      if (i == 1) {
        // The month in the key counts from 1 and the list from 0. A month outside the list leaves
        // just the year and the slash.
        const int m = int(shell::Valore_Iniziale(mese)) - 1;
        testo = anno + QLatin1Char('/') + (m >= 0 && m < f.Da_Mese_Sel.listCount() ? f.Da_Mese_Sel.list(m) : QString());
      } else if (i == 2) {
        QString nomina;
        QString descrizione;
        // Blank parts of the key are not looked up, so they raise no message about a missing code.
        // Both texts start empty and stay so when the lookup finds no row.
        if (!categoria.trimmed().isEmpty()) Leggi_Id_Tipo_Nomina(f.ambiente(), categoria, nomina);
        if (!struttura.trimmed().isEmpty()) Leggi_Id_Strutt_Retr(f.ambiente(), struttura, descrizione);
        // The lookup gives "code-description"; dropping four characters removes a three-character
        // code and its dash.
        testo = nomina.mid(4) + QLatin1Char('-') + descrizione;
      } else {
        // From column 3 on, the column number is also the index of the figure in the slot.
        testo = numeroModM(gruppo[std::size_t(i)]);
        // The count is kept as a double like the amounts, so it is rounded to a whole number for
        // printing.
        if (i == 3) testo = QString::number(qint64(std::llround(gruppo[3])));
      }
    } catch (const std::exception& e) {
      // The failed column is emptied but still appended at its width below, so the columns after
      // it stay in place.
      testo.clear();
      erroreColonnaModM(f, i, QStringLiteral("RigaDiStampa_Mod_M"), e);
    }
    if (!testo.trimmed().isEmpty()) f.Stato.Stampato_Qualcosa = 1;
    riga += output::FormattaStringa(f.ambiente(), testo, tipo, larghezzaModM(f, i)) + f.Br;
  }
}

// Same layout as a group's line, but read from slot 2, the whole run. Column 1 stays blank and the
// title stands in column 2.
void Totali_da_Mod_M(QVSTEXLI& f, QString& riga) {
  const auto& corsa = f.Stato.Progressivi_Mod_M[2];
  for (int i = 1; i <= 9; ++i) {
    QString testo;
    const int tipo = i <= 2 ? 0 : i == 3 ? 1 : 2;
    if (i == 2)
      testo = QString(34, QLatin1Char(' ')) + QStringLiteral("T O T A L I");
    else if (i == 3)
      testo = QString::number(qint64(std::llround(corsa[3])));
    else if (i > 3)
      testo = numeroModM(corsa[std::size_t(i)]);
    riga += output::FormattaStringa(f.ambiente(), testo, tipo, larghezzaModM(f, i)) + f.Br;
  }
}

// Adds the pay summary on which Gen stands to the three sums. Gen must be on a row. A slot outside
// 3 to 6 adds nothing at all, which also keeps the sums of the group and the run from being taken
// for a type's month.
void Aggiorna_Progressivi_Mod_M(QVSTEXLI& f, int slot) {
  Stato_Run_Liquidazioni& s = f.Stato;
  auto& p = s.Progressivi_Mod_M;
  if (slot < 3 || slot > 6) return;
  const platform::db::Recordset& Gen = s.Gen;
  // Every addition goes to the group (1), the run (2) and the type's month (slot); the total
  // spending (figure 9) to the group and the run only.
  const auto aggiungi = [&](int figura, double gruppo, double tipo) {
    // Figure 9 grows with each call, so it stays the sum of figures 4 to 8: a net of 1000 and a
    // tax of 200 leave 1200 there. The count in figure 3 is raised outside this helper and does
    // not enter it.
    p[1][std::size_t(figura)] += gruppo;
    p[2][std::size_t(figura)] += gruppo;
    p[std::size_t(slot)][std::size_t(figura)] += tipo;
    p[1][9] += gruppo;
    p[2][9] += gruppo;
  };
  // A Null figure counts as 0, so a pay summary is always added whole.
  p[1][3] += 1;
  p[2][3] += 1;
  p[std::size_t(slot)][3] += 1;
  const double netto = valoreOZero(Gen.value(QStringLiteral("fdc_rst_netto")));
  aggiungi(4, netto, netto);
  const double irpef = valoreOZero(Gen.value(QStringLiteral("fdc_rst_n_irp_s"))) +
                       valoreOZero(Gen.value(QStringLiteral("fdc_rst_n_irp_x"))) +
                       valoreOZero(Gen.value(QStringLiteral("fdc_rst_n_irp_m")));
  aggiungi(5, irpef, irpef);
  // Read only with the box ticked. A summary without a row adds nothing, and a failed read is
  // shown while the other figures are still added.
  if (f.Rileva_Altre_Rit.isTicked()) {
    try {
      platform::db::Recordset rs = f.ambiente().connessione().query(
          QStringLiteral("SELECT fdc_rtsi_imp FROM tb_sti_rst_sind WHERE fs_rtsi_dip_id = ? AND fs_rtsi_anno = ? AND "
                         "fs_rtsi_mese = ? AND fs_rtsi_strl_id = ?"),
          {Gen.value(QStringLiteral("fs_rst_dip_id")), f.Anno_Sel.text(), Gen.value(QStringLiteral("fs_rst_mese")),
           Gen.value(QStringLiteral("fs_rst_strl_id"))});
      if (!rs.eof()) {
        const double sindacale = valoreOZero(rs.value(0));
        aggiungi(6, sindacale, sindacale);
      }
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Rit_Sindacali"), e);
    }
  }
  for (const int n : output::Codici_Lista(f.Arrays.Campi_In_Stampa[1])) {
    // The printed codes are positions in Lista_Ritenute, whose entries start with a four-character
    // id. A position outside the list gives an empty id.
    const QString voce = n >= 0 && std::size_t(n) < f.Lista_Ritenute.size() ? f.Lista_Ritenute[std::size_t(n)] : QString();
    const QString id = voce.left(4);
    std::optional<Riga_Ritenuta_Liq> riga;
    try {
      riga = Leggi_Riga_Ritenuta(f, id);
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Riga_Ritenuta"), e);
    }
    // No row, or a read that failed, skips this withholding and goes on with the next.
    if (!riga) continue;
    const auto cifra = [&riga](const char* colonna) { return valoreOZero(riga->value(QString::fromLatin1(colonna))); };
    const double rd = cifra("fdc_rtir_rit_dip");
    const double cd = cifra("fdc_rtir_con_dip");
    const double ra = cifra("fdc_rtir_rit_dat");
    const double ca = cifra("fdc_rtir_con_dat");
    // Positions 15 to 24 count as IRPEF, with the second figure taken without its sign: 100 and
    // -20 add 120 here, while the other branches would add 80.
    if (n >= 15 && n <= 24) {
      aggiungi(5, rd + std::abs(cd), rd + std::abs(cd));
    } else if (n == 13 && f.Rit_Tfr_Su_Stato.isTicked()) {
      // With the box ticked, position 13 moves from the contributions in column 6 to column 8.
      aggiungi(8, rd + cd, rd + cd);
    } else {
      // The type's month takes what the group and the run take, so the file agrees with the print.
      aggiungi(6, rd + cd, rd + cd);
    }
    // The other pair of figures is added whichever branch was taken above: id 0003 under IRAP, the
    // rest under ONERI PREV.
    aggiungi(id == QLatin1String("0003") ? 7 : 8, ra + ca, ra + ca);
  }
}

// Collects in memory the month's rows, one per type; nothing reaches the disk before
// Chiudi_C_Modm. A counter of 1 starts a new file and drops rows gathered earlier.
void Riga_C_Modm(QVSTEXLI& f, int contatore, const QString& annoMese) {
  Stato_Run_Liquidazioni& s = f.Stato;
  if (!s.File_C_Modm || contatore == 1) {
    s.File_C_Modm = std::make_shared<File_Xml_Liquidazioni>();
    s.File_C_Modm->finale = Percorso_File_Xml(f, QString::fromLatin1(kNomeCModm));
    s.File_C_Modm->aperto = true;
  }
  const QString scuola = f.Scuola_Sel.listIndex() >= 0 ? f.Scuola_Sel.list(f.Scuola_Sel.listIndex()) : QString();
  for (int riga = 3; riga <= 6; ++riga) {
    const auto& p = s.Progressivi_Mod_M[std::size_t(riga)];
    // A type whose net is zero gets no row, whatever its other figures hold.
    if (p[4] == 0) continue;
    // The school entry supplies its first four and last ten characters. The type is the slot less
    // 2, so slot 3 is written as 01 and slot 6 as 04.
    QStringList campi = {scuola.left(4), scuola.right(10), f.Anno_Sel.text(), QStringLiteral("1"), annoMese,
                         QStringLiteral("0") + QString::number(riga - 2)};
    for (int c = 3; c <= 8; ++c) campi << Figura_C_Modm(p[std::size_t(c)]);
    s.File_C_Modm->righe << campi.join(QLatin1Char('|')) + QLatin1Char('|');
  }
}

// Writes the collected rows to a temporary file and then puts it in place of the final one, so the
// old file stays until the new one is complete.
void Chiudi_C_Modm(QVSTEXLI& f) {
  Stato_Run_Liquidazioni& s = f.Stato;
  if (!s.File_C_Modm || !s.File_C_Modm->aperto) return;
  File_Xml_Liquidazioni& file = *s.File_C_Modm;
  // Cleared before the writing starts, so a second call does nothing, even after a failure.
  file.aperto = false;
  try {
    if (!Scrivi_Temporaneo_Xml(f, file)) {
      s.Corsa_Interrotta = true;
      return;
    }
    const QString temporaneo = file.temporaneo();
    // The replacement goes through the retry helper; when that gives up, the run is marked as
    // interrupted.
    if (!output::Scrivi_Con_Riprova(f.host(), f.caption(), output::Testi_Disco{}, {temporaneo},
                                    [&] { output::Sostituisci_File(temporaneo, file.finale); }))
      s.Corsa_Interrotta = true;
  } catch (const std::exception& e) {
    QFile::remove(file.temporaneo());
    f.host().beep();
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Scrivi_Riga_C_Modm"), e);
  }
}

}  // namespace payroll::liquidations
