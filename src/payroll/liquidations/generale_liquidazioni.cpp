// The general section of the liquidation prospect: the fields of the summary in hand, the
// compensation-type line under them, and the amounts the SIDI and SPT files take.

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "output/scelta_campi.h"
#include "payroll/letture_stipendi.h"
#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/liquidations/qvstexli.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"

#include <optional>

namespace payroll::liquidations {

namespace {

using ImportoLiq = std::optional<double>;

// Keeps Null apart from 0: a Null column gives no value, which later becomes an empty text, while
// a stored 0 becomes "0.00".
ImportoLiq importoLiquidazione(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant v = rs.value(QString::fromLatin1(colonna));
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

// A sum of three parts: a Null part counts as 0; all three Null is no value.
ImportoLiq sommaTreParti(const platform::db::Recordset& rs, const char* s, const char* x, const char* m) {
  double somma = 0.0;
  bool qualcuno = false;
  for (const char* parte : {s, x, m}) {
    if (const ImportoLiq v = importoLiquidazione(rs, parte)) {
      somma += *v;
      qualcuno = true;
    }
  }
  // With parts 100, Null and 20.5 the flag is set and the sum is 120.5; with three Nulls the flag
  // stays false and the caller gets no value instead of 0.
  if (!qualcuno) return std::nullopt;
  return somma;
}

// No value becomes an empty text, which the caller leaves out of the totals and then prints as
// "0".
QString testoImportoLiq(const ImportoLiq& v) {
  return v ? QString::number(*v, 'f', 2) : QString();
}

// The way back from text to number: a comma is read as the decimal point, so "12,5" gives 12.5,
// and a text that is no number, the empty one included, counts as 0.
double numeroDelTesto(const QString& testo) {
  bool ok = false;
  const double numero =
      platform::text::toDouble(QString(testo).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
  return ok ? numero : 0.0;
}

}  // namespace

// Walks the field codes chosen for printing, in their order. For each one the switch sets the
// value, its kind and possibly a piece for the second line; the code after the catch then adds to
// the totals and appends the cells. Both lines are appended to and not cleared here, so the caller
// decides what they start with. The SIDI and SPT amounts are taken on the way, which means a field
// absent from the list sends nothing and leaves its SPT slot as it was.
void QVSTEXLI::RigaDiStampa_da_Generale(QString& riga, QString& riga2) {
  const auto& l = Arrays.Lunghezze.Lunghezze_Area_1;
  platform::db::Recordset& Gen = Stato.Gen;
  const bool prospetto = modo_ == Modo_Prospetto;
  const auto testo = [&Gen](const char* colonna) { return Gen.text(QString::fromLatin1(colonna)); };
  for (const int codice : output::Codici_Lista(Arrays.Campi_In_Stampa[0])) {
    QString valore;
    int tipo = 0;
    int larghezza2 = 0;
    QString pezzo2;
    try {
      // The check stands inside the try so that a code out of range is reported like any other
      // field error; the loop then skips it before it can index the widths or the totals.
      if (codice < 0 || codice > 39) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
      // An amount with its withholding group: to the SIDI file in mode "X", to the SPT slot in "P".
      const auto sidi = [&](const QString& gruppo, const QString& codiceVoved, const QString& avviso,
                            int slotSpt) {
        // Both modes gather the summaries; only mode "X" sends the amount to the SIDI file.
        if (estensioni_.Importo_Sidi) estensioni_.Importo_Sidi(*this, gruppo, codiceVoved, valore, avviso);
        // Slot 0 means that the amount has no place in the SPT file. The lambda reads the value by
        // reference, so a case must set it before calling.
        if (!prospetto && slotSpt > 0) Stato.Importi_Spt[std::size_t(slotSpt)] = numeroDelTesto(valore);
      };
      switch (codice) {
        case 0:
          // Pads on the left and keeps the last l[0] characters: row 42 in a width of 5 gives
          // three blanks and "42".
          valore = (QString(10, QLatin1Char(' ')) + QString::number(Stato.PrRiga)).right(l[0]);
          larghezza2 = l[0];
          pezzo2 = QStringLiteral(" ");
          break;
        case 1: {
          // The employee's name goes on the first line and the description of the pay structure
          // under it, in the same width. An empty id skips its lookup, so no message arises for
          // it.
          const QString dipendente = testo("fs_rst_dip_id");
          if (!dipendente.isEmpty()) Leggi_Id_Dipendente(ambiente_, dipendente, valore, 0);
          const QString struttura = testo("fs_rst_strl_id");
          if (!struttura.isEmpty()) Leggi_Id_Strutt_Retr(ambiente_, struttura, pezzo2);
          larghezza2 = l[1];
          break;
        }
        case 2:
          if (!testo("fs_rst_cod_liq").isEmpty())
            Leggi_Id_Gruppo_Liq(ambiente_, testo("fs_rst_cod_liq"), valore);
          break;
        case 3: valore = testo("fs_rst_comfis"); break;
        case 4:
          if (!testo("fs_rst_cat").isEmpty()) Leggi_Id_Tipo_Nomina(ambiente_, testo("fs_rst_cat"), valore);
          break;
        case 5: valore = testo("fs_rst_qual_id"); break;
        // Kinds 1 and 2 are both totalled and both print "0" when blank; the kind is also handed
        // to the formatter.
        case 6: valore = testo("fi_rst_g_det"), tipo = 1; break;
        case 7: valore = testo("fi_rst_g_inps"), tipo = 1; break;
        case 8: valore = testo("fi_rst_s_inps"), tipo = 1; break;
        case 9: valore = testo("fdc_rst_ore_inps"), tipo = 1; break;
        case 10: valore = testo("fi_rst_g_alt"), tipo = 1; break;
        case 11: valore = testo("fdc_rst_gg_fgod"), tipo = 1; break;
        case 12:
          if (!testo("fi_rst_chiuso_rap").isEmpty()) payroll::Leggi_Si_No(testo("fi_rst_chiuso_rap"), valore);
          break;
        case 13:
          // The kind is set before the column is read, so if the read or the SIDI hook fails the
          // field is still treated as an amount and prints "0".
          tipo = 2;
          valore = testoImportoLiq(importoLiquidazione(Gen, "fdc_rst_lordo"));
          pezzo2 = Stato.Des_Liq_Sidi;
          // The type description under the gross amount is wider than its own column: it takes the
          // widths of columns 13, 21 and 23 plus 2, so widths of 10 each give 32.
          larghezza2 = l[13] + l[21] + l[23] + 2;
          sidi(QStringLiteral("LD"), QStringLiteral("0000"),
               QStringLiteral("Attenzione Il <Totale Lordo> sulla Liquidazione di <"), 29);
          break;
        case 14: valore = testoImportoLiq(importoLiquidazione(Gen, "fdc_rst_rd_tot")), tipo = 2; break;
        case 15:
          valore =
              testoImportoLiq(sommaTreParti(Gen, "fdc_rst_il_ir_s", "fdc_rst_il_ir_x", "fdc_rst_il_ir_m")),
          tipo = 2;
          break;
        case 16:
          valore = testoImportoLiq(sommaTreParti(Gen, "fdc_rst_d_ir_s", "fdc_rst_d_ir_x", "fdc_rst_d_ir_m")),
          tipo = 2;
          break;
        case 17:
          tipo = 2;
          valore =
              testoImportoLiq(sommaTreParti(Gen, "fdc_rst_i_irp_s", "fdc_rst_i_irp_x", "fdc_rst_i_irp_m"));
          // This sum fills slot 23 directly and is not offered to the SIDI hook. Slot 23 is among
          // those that decide whether the liquidation gets an SPT block.
          if (!prospetto) Stato.Importi_Spt[23] = numeroDelTesto(valore);
          break;
        case 18:
          tipo = 2;
          // Takes the first part above zero instead of a sum: parts 0, 27 and 35 give "27.00".
          // Without a positive part the value stays empty.
          for (const char* parte : {"fdc_rst_p_irp_s", "fdc_rst_p_irp_x", "fdc_rst_p_irp_m"}) {
            const ImportoLiq v = importoLiquidazione(Gen, parte);
            if (v && *v > 0) {
              valore = testoImportoLiq(v);
              break;
            }
          }
          break;
        case 19:
          valore =
              testoImportoLiq(sommaTreParti(Gen, "fdc_rst_l_irp_s", "fdc_rst_l_irp_x", "fdc_rst_l_irp_m")),
          tipo = 2;
          break;
        case 20:
          valore = testoImportoLiq(sommaTreParti(Gen, "fdc_rst_de_ts", "fdc_rst_de_tx", "fdc_rst_de_tm")),
          tipo = 2;
          break;
        case 21:
          tipo = 2;
          valore =
              testoImportoLiq(sommaTreParti(Gen, "fdc_rst_n_irp_s", "fdc_rst_n_irp_x", "fdc_rst_n_irp_m"));
          // Slot 24 also counts for deciding the SPT block, unlike slot 29 of the gross amount.
          sidi(QStringLiteral("ER"), QStringLiteral("0004"),
               QStringLiteral("Attenzione Il <Totale Irpef> sulla Liquidazione di <"), 24);
          break;
        case 22: valore = testoImportoLiq(importoLiquidazione(Gen, "fdc_rst_arr")), tipo = 2; break;
        case 23:
          tipo = 2;
          valore = testoImportoLiq(importoLiquidazione(Gen, "fdc_rst_netto"));
          sidi(QStringLiteral("NT"), QStringLiteral("0000"),
               QStringLiteral("Attenzione Il <Netto Pagato> sulla Liquidazione di <"), 0);
          break;
        case 24: valore = testoImportoLiq(importoLiquidazione(Gen, "fdc_rst_rs_tot")), tipo = 2; break;
        case 25: {
          tipo = 2;
          // The union withholding of the summary: its employee, the run's year, its month and structure.
          // Inside a run those of the month are read once, for all its summaries.
          static const QStringList importo{QStringLiteral("fdc_rtsi_imp")};
          const QString dipendente = testo("fs_rst_dip_id");
          const QString mese = testo("fs_rst_mese");
          const QString struttura = testo("fs_rst_strl_id");
          std::optional<platform::db::Recordset> delMese = output::Righe_Della_Corsa(
              ambiente_,
              QStringLiteral(
                  "SELECT fs_rtsi_dip_id, fs_rtsi_strl_id, * FROM tb_sti_rst_sind WHERE fs_rtsi_anno = ? "
                  "AND fs_rtsi_mese = ? ORDER BY fs_rtsi_dip_id, fs_rtsi_strl_id"),
              QStringLiteral("tb_sti_rst_sind"), {"fs_rtsi_dip_id", "fs_rtsi_strl_id"},
              {dipendente, struttura}, {Anno_Sel.text(), mese});
          // Either route yields the same one-column result, so the lines below need not know
          // whether the month was read as a whole or the single row was looked up by its four
          // keys.
          const output::Lettura_Codice rs =
              delMese ? output::Lettura_Codice(output::Leggi_Riga_Corrente(*delMese, importo))
                      : output::memo_letture(ambiente_).leggi(
                            ambiente_.connessione(), QStringLiteral("tb_sti_rst_sind"),
                            {QStringLiteral("fs_rtsi_dip_id"), QStringLiteral("fs_rtsi_anno"),
                             QStringLiteral("fs_rtsi_mese"), QStringLiteral("fs_rtsi_strl_id")},
                            {dipendente, Anno_Sel.text(), mese, struttura}, importo, true, true);
          // Without a complete read nothing goes to the SIDI hook and the cell prints "0". A row
          // whose amount is Null does reach the hook, with an empty text.
          if (rs.completa()) {
            const QVariant v = rs.valore(0);
            if (!v.isNull()) valore = QString::number(v.toDouble(), 'f', 2);
            sidi(QStringLiteral("SI"), QStringLiteral("0000"),
                 QStringLiteral("Attenzione Il <Totale Rit.Sindacali> sulla Liquidazione di <"), 0);
          }
          break;
        }
        case 26: valore = testo("fs_rst_cat_con"); break;
        case 27: valore = testo("fs_rst_note"); break;
        case 28:
          if (!testo("fs_rst_strl_id").isEmpty())
            Leggi_Id_Strutt_Retr(ambiente_, testo("fs_rst_strl_id"), valore);
          break;
        case 29: {
          bool ok = false;
          // A month that is not a whole number leaves the cell blank, without a message.
          const int numero = testo("fs_rst_mese").trimmed().toInt(&ok);
          if (ok) Leggi_Mesi(numero, valore);
          break;
        }
        // Kind 1 of the lookup gives the tax code, where field 1 asks for kind 0, the name.
        case 38:
          if (!testo("fs_rst_dip_id").isEmpty())
            Leggi_Id_Dipendente(ambiente_, testo("fs_rst_dip_id"), valore, 1);
          break;
        // Codes 30 to 37 have no value here but still get a blank cell of their width, which keeps
        // the columns after them in place.
        default: break;
      }
    } catch (const std::exception& e) {
      // An invalid use of Null is passed over in silence; every other exception, including those
      // that carry no number of their own, is reported with the field's code. In both cases the
      // value is emptied and the loop goes on with the next field.
      const auto* errore = dynamic_cast<const platform::Errore*>(&e);
      if (errore == nullptr || errore->numero() != platform::codici::UsoNonValidoNull)
        payroll::Errore_Campo(ambiente_, codice, QStringLiteral("RigaDiStampa_da_Generale"), e);
      valore.clear();
    }
    if (codice < 0 || codice > 39) continue;
    // Totals are added after the catch, so a field that failed adds nothing.
    if ((tipo == 1 || tipo == 2) && !valore.trimmed().isEmpty())
      Stato.Totali_Generale[std::size_t(codice)] += numeroDelTesto(valore);
    // Code 39 passes the range check but prints no cell.
    if (codice == 39) continue;
    // The "0" is put in after the totals and the hooks have seen the empty text, so it affects
    // print alone.
    if ((tipo == 1 || tipo == 2) && valore.trimmed().isEmpty()) valore = QStringLiteral("0");
    riga += output::FormattaStringa(ambiente_, valore, tipo, l[std::size_t(codice)]) + Br;
    // The second line receives a piece just for the fields that set a width, here codes 0, 1 and
    // 13, so its layout depends on which of them are in the list.
    if (larghezza2 > 0) riga2 += output::FormattaStringa(ambiente_, pezzo2, 0, larghezza2) + Br;
  }
}

}  // namespace payroll::liquidations
