// The general section of the payroll print: the summary columns of a pay summary, their totals
// and the totals block of a pass.

#include "output/formatta.h"
#include "output/scelta_campi.h"
#include "payroll/letture_stipendi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_qvststst.h"
#include "shell/messaggi.h"

#include <algorithm>
#include <optional>

namespace prints::payroll {

using ::payroll::Errore_Campo;
using ::payroll::Leggi_Id_Dipendente;
using ::payroll::Leggi_Id_Gruppo_Liq;
using ::payroll::Leggi_Id_Strutt_Retr;
using ::payroll::Leggi_Id_Tipo_Nomina;
using ::payroll::Leggi_Si_No;
using ::payroll::Sezione_Generale;
using ::payroll::Sezione_Periodi;
using ::payroll::Sezione_Ritenute;
using ::payroll::Sezione_Tfr;
using ::payroll::Sezione_Voci;

namespace {

using Importo = std::optional<double>;

// The column `colonna` of the current summary, as a read by its name gives it.
const QVariant& campo(platform::Ambiente& ambiente, const platform::db::Recordset& rs, const char* colonna) {
  return ::payroll::Campo_Riepilogo(ambiente, rs, colonna);
}

// A numeric column of the current row: no value when Null.
Importo importo(platform::Ambiente& ambiente, const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& v = campo(ambiente, rs, colonna);
  // Null stays distinct from 0, so treParti can choose between skipping a part and dropping the
  // whole sum.
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

// The three parts of a tax column: Null parts count as 0 when `nullaZero`, otherwise a Null part
// makes the sum Null.
Importo treParti(platform::Ambiente& ambiente, const platform::db::Recordset& rs, const char* s,
                 const char* x, const char* m, bool nullaZero) {
  // With the parts 100, Null and 20 the result is 120 when nullaZero is set and no value
  // otherwise. Three Null parts give 0 in the first case.
  double somma = 0.0;
  for (const char* parte : {s, x, m}) {
    const Importo v = importo(ambiente, rs, parte);
    if (!v) {
      if (!nullaZero) return std::nullopt;
      continue;
    }
    somma += *v;
  }
  return somma;
}

// Two decimals with a point, whatever the locale. No value gives an empty text, which
// RigaDiStampa_da_Generale later turns into "0".
QString testoImporto(const Importo& v) {
  return v ? QString::number(*v, 'f', 2) : QString();
}

// What a cell adds to its total: its text, with "." for ",", as QString::toDouble reads it.
double valoreDelTotale(const QString& valore, bool& ok) {
  QString testo = valore;
  testo.replace(QLatin1Char(','), QLatin1Char('.'));
  return output::Valore_Numero(testo, &ok);
}

}  // namespace

// Walks the chosen codes in list order and appends one cell of the configured width for each,
// adding the numeric ones to Totali_Generale on the way. PreparaIntestazione and
// Totali_da_Generale walk the same list, and that is what keeps headings, rows and totals in line.
// A code without a case of its own, such as 30, still yields a blank cell for the same reason.
void QVSTSTST::RigaDiStampa_da_Generale(QString& Riga) {
  const auto& l = Arrays.Lunghezze.Lunghezze_Area_1;
  for (const int codice : output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Generale])) {
    if (codice < 0 || codice > 39) continue;
    QString valore;
    int tipo = 0;
    // The try covers one cell only: a failed read is reported with its code and the cell is left
    // empty, but it is still appended below, so the columns after it do not shift.
    try {
      const auto testo = [this](const char* colonna) {
        return platform::text::valueToText(campo(ambiente_, Gen, colonna));
      };
      switch (codice) {
        // Right-aligned by taking the last l[0] characters: PrRiga 42 in a width of 5 gives three
        // spaces and "42", while 12345 in a width of 3 keeps "345".
        case 0: valore = (QString(10, QLatin1Char(' ')) + QString::number(PrRiga)).right(l[0]); break;
        case 1: Leggi_Id_Dipendente(ambiente_, testo("fs_rst_dip_id"), valore, 0); break;
        case 2: Leggi_Id_Gruppo_Liq(ambiente_, testo("fs_rst_cod_liq"), valore); break;
        case 3: valore = testo("fs_rst_comfis"); break;
        case 4: Leggi_Id_Tipo_Nomina(ambiente_, testo("fs_rst_cat"), valore); break;
        case 5: valore = testo("fs_rst_qual_id"); break;
        case 6: valore = testo("fi_rst_g_det"), tipo = 1; break;
        case 7: valore = testo("fi_rst_g_inps"), tipo = 1; break;
        case 8: valore = testo("fi_rst_s_inps"), tipo = 1; break;
        case 9: valore = testo("fdc_rst_ore_inps"), tipo = 1; break;
        case 10: valore = testo("fi_rst_g_alt"), tipo = 1; break;
        case 11: valore = testo("fdc_rst_gg_fgod"), tipo = 1; break;
        case 12: Leggi_Si_No(testo("fi_rst_chiuso_rap"), valore); break;
        case 13: valore = testoImporto(importo(ambiente_, Gen, "fdc_rst_lordo")), tipo = 2; break;
        case 14: valore = testoImporto(importo(ambiente_, Gen, "fdc_rst_rd_tot")), tipo = 2; break;
        // Codes 15 and 16 count Null parts as 0, whereas 17 and 19 to 21 lose the sum if one part
        // is Null. With 100, Null and 20 the former print 120.00 and the latter 0.
        case 15:
          valore = testoImporto(
              treParti(ambiente_, Gen, "fdc_rst_il_ir_s", "fdc_rst_il_ir_x", "fdc_rst_il_ir_m", true)),
          tipo = 2;
          break;
        case 16:
          valore = testoImporto(
              treParti(ambiente_, Gen, "fdc_rst_d_ir_s", "fdc_rst_d_ir_x", "fdc_rst_d_ir_m", true)),
          tipo = 2;
          break;
        case 17:
          valore = testoImporto(
              treParti(ambiente_, Gen, "fdc_rst_i_irp_s", "fdc_rst_i_irp_x", "fdc_rst_i_irp_m", false)),
          tipo = 2;
          break;
        // Not a sum: the first part above zero wins, in the order s, x, m. Parts of 0, 23 and 27
        // print 23.00; with none above zero the text stays empty and prints as 0.
        case 18: {
          tipo = 2;
          for (const char* parte : {"fdc_rst_p_irp_s", "fdc_rst_p_irp_x", "fdc_rst_p_irp_m"}) {
            const Importo v = importo(ambiente_, Gen, parte);
            if (v && *v > 0) {
              valore = testoImporto(v);
              break;
            }
          }
          break;
        }
        case 19:
          valore = testoImporto(
              treParti(ambiente_, Gen, "fdc_rst_l_irp_s", "fdc_rst_l_irp_x", "fdc_rst_l_irp_m", false)),
          tipo = 2;
          break;
        case 20:
          valore = testoImporto(
              treParti(ambiente_, Gen, "fdc_rst_de_ts", "fdc_rst_de_tx", "fdc_rst_de_tm", false)),
          tipo = 2;
          break;
        case 21:
          valore = testoImporto(
              treParti(ambiente_, Gen, "fdc_rst_n_irp_s", "fdc_rst_n_irp_x", "fdc_rst_n_irp_m", false)),
          tipo = 2;
          break;
        case 22: valore = testoImporto(importo(ambiente_, Gen, "fdc_rst_arr")), tipo = 2; break;
        case 23: valore = testoImporto(importo(ambiente_, Gen, "fdc_rst_netto")), tipo = 2; break;
        case 24: valore = testoImporto(importo(ambiente_, Gen, "fdc_rst_rs_tot")), tipo = 2; break;
        // What remains of the gross once withholdings, tax, rounding and net are taken off: 2000 -
        // 180 - 320 - 0.50 - 1499.50 gives 0.00. One Null operand leaves the text empty, so the
        // cell shows 0 instead of a misleading difference.
        case 25: {
          tipo = 2;
          const Importo lordo = importo(ambiente_, Gen, "fdc_rst_lordo");
          const Importo ritenute = importo(ambiente_, Gen, "fdc_rst_rd_tot");
          const Importo imposta =
              treParti(ambiente_, Gen, "fdc_rst_n_irp_s", "fdc_rst_n_irp_x", "fdc_rst_n_irp_m", false);
          const Importo arrotondamento = importo(ambiente_, Gen, "fdc_rst_arr");
          const Importo netto = importo(ambiente_, Gen, "fdc_rst_netto");
          if (lordo && ritenute && imposta && arrotondamento && netto)
            valore = testoImporto(*lordo - *ritenute - *imposta - *arrotondamento - *netto);
          break;
        }
        case 26: valore = testo("fs_rst_cat_con"); break;
        case 27: valore = testo("fs_rst_note"); break;
        case 28: Leggi_Id_Strutt_Retr(ambiente_, testo("fs_rst_strl_id"), valore); break;
        // The month is looked up only if its text is a whole number; otherwise the cell stays
        // blank.
        case 29: {
          const QString mese = testo("fs_rst_mese");
          bool ok = false;
          const int numero = mese.trimmed().toInt(&ok);
          if (ok) Leggi_Mesi(numero, valore);
          break;
        }
        case 38: Leggi_Id_Dipendente(ambiente_, testo("fs_rst_dip_id"), valore, 1); break;
        default: break;
      }
    } catch (const std::exception& e) {
      Errore_Campo(ambiente_, codice, QStringLiteral("RigaDiStampa_da_Generale"), e);
      valore.clear();
    }
    // Totals are built from the cell's text, not from the column, so they match the sum of the
    // printed figures: two amounts of 10.004 print as 10.00 each and total 20.00, not 20.01.
    if (tipo == 1 || tipo == 2) {
      // A Null or empty number prints as 0 and adds nothing.
      if (valore.trimmed().isEmpty()) valore = QStringLiteral("0");
      bool ok = false;
      const double numero = valoreDelTotale(valore, ok);
      // Text that does not parse, or a code beyond the array, leaves the totals unchanged.
      if (ok && std::size_t(codice) < Totali_Generale.size()) Totali_Generale[std::size_t(codice)] += numero;
    }
    // Code 39 can be in the list but has no column; the heading and the totals line skip it too.
    if (codice == 39) continue;
    output::Aggiungi_Cella(ambiente_, Riga, valore, tipo, l[std::size_t(codice)]);
    Riga += Br;
  }
}

// Reads what RigaDiStampa_da_Generale has accumulated, so it belongs after the rows of the pass.
// Codes without a total still append a blank cell of their width, to keep the later totals under
// their columns.
void QVSTSTST::Totali_da_Generale(QString& Riga) {
  const auto& l = Arrays.Lunghezze.Lunghezze_Area_1;
  for (const int codice : output::Codici_Lista(Arrays.Campi_In_Stampa[Sezione_Generale])) {
    if (codice < 0 || codice >= 39) continue;
    QString valore;
    int tipo = 0;
    const int larghezza = l[std::size_t(codice)];
    // Codes 6 to 11 are the type 1 columns of the rows, so their totals are written without
    // forcing two decimals.
    if (codice >= 6 && codice <= 11) {
      valore = platform::text::valueToText(Totali_Generale[std::size_t(codice)]);
      tipo = 1;
    } else if ((codice >= 13 && codice <= 17) || (codice >= 19 && codice <= 25)) {
      // Code 18 is left out of this range although the rows accumulate it: its cell picks one of
      // three values, so its total is left blank.
      valore = QString::number(Totali_Generale[std::size_t(codice)], 'f', 2);
      tipo = 2;
    } else if (codice == 1) {
      // The label sits against the right edge of column 1: a width of 10 gives four spaces and
      // "TOTALE", a width of 4 only "TALE".
      valore = (QString(std::max(larghezza, 0), QLatin1Char(' ')) + QStringLiteral("TOTALE"))
                   .right(std::max(larghezza, 0));
    }
    try {
      Riga += output::FormattaStringa(ambiente_, valore, tipo, larghezza) + Br;
    } catch (const std::exception& e) {
      Errore_Campo(ambiente_, codice, QStringLiteral("Totali_da_Generale"), e);
    }
  }
}

// Closes a pass with an optional separator, the totals line and then Altro. One line is gathered
// from the chosen sections, each appending its cells to Riga. Intestazione must already be
// prepared, since its row 5 serves as the rule.
void QVSTSTST::Stampa_Totali(QString& Riga, const QString& Altro) {
  const QString inizioRiga = Su_Stampante() ? Br : QString();
  // The block's lines pass also in the totals-only mode, without touching the box.
  Totali_In_Corso = true;
  // Clears the flag on every way out, including an exception from a section's totals, so later
  // rows are not taken for part of the block.
  struct Ripristino {
    bool& flag;
    ~Ripristino() { flag = false; }
  } ripristino{Totali_In_Corso};
  // Cr is lowered before a line is printed. If it was 0 it becomes -1, so the heading is printed
  // first and the second decrement counts the line that follows it.
  const auto controllaPagina = [this] {
    --Cr;
    if (Cr < 0) {
      StampaIntestazione(Intestazione);
      --Cr;
    }
  };
  controllaPagina();
  if (!Riga_Sep.isTicked()) Output_Riga(Intestazione[5]);
  if (St_Totali.isTicked()) {
    Stampato_Qualcosa = 1;
    Riga = inizioRiga;
    const auto scelta = [this](int sezione) {
      return !Arrays.Campi_In_Stampa[std::size_t(sezione)].isEmpty();
    };
    if (scelta(Sezione_Generale)) Totali_da_Generale(Riga);
    // Calling an empty std::function throws, so the optional builders are tested along with the
    // choice of their section.
    if (scelta(Sezione_Ritenute) && estensioni_.Totali_da_Ritenute)
      estensioni_.Totali_da_Ritenute(*this, Riga);
    // The periods need no extension here: their single total is in slot 0 of Totali_Generale. The
    // general rows never add to that slot, because code 0 keeps type 0.
    if (scelta(Sezione_Periodi))
      Riga += output::FormattaStringa(ambiente_, platform::text::valueToText(Totali_Generale[0]), 1,
                                      Arrays.Lunghezze.Lunghezze_Area_4[0]) +
              Br;
    if (scelta(Sezione_Tfr) && estensioni_.Totali_da_TFR) estensioni_.Totali_da_TFR(*this, Riga);
    // This branch hands over Riga with the cells gathered so far and leaves the printing to the
    // extension; only the other branch prints the line here.
    if (scelta(Sezione_Voci) && estensioni_.Totali_da_Parziali) {
      estensioni_.Totali_da_Parziali(*this, Riga);
    } else {
      Controlla_Lunghezza_Riga(Riga);
      controllaPagina();
      Output_Riga(Riga);
      Output_Riga(Intestazione[5]);
      // Counts the closing rule, which is printed without a page check of its own so that it stays
      // with the totals.
      --Cr;
    }
  }
  // Printed even when St_Totali is not ticked.
  if (!Altro.isEmpty()) Output_Riga(Altro);
}

}  // namespace prints::payroll
