/*
 * Chooses the assessments (tb_cnt_acc) that the income side of the print shows and turns each into
 * one text line. Esamina_Rec_Ord_Con moves Gen through the year's records. On each one the filter
 * runs first, then the sum of its variations is read if C_R(1) is set, and finally the line and
 * its account key are made. These methods work on Gen's current record without moving it, so they
 * must be called while Gen stands on a record.
 */
#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/budget/decodifiche_bilancio.h"
#include "prints/budget/letture_anno.h"
#include "prints/budget/qvbistma.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::budget {

// The record is skipped unless every test is passed: salta starts at 1, and early returns and
// exceptions leave it so.
void QVBISTMA::Filtra_Accertamenti(int& salta) {
  const QString nomeSub = QStringLiteral("Filtra_Accertamenti");
  salta = 1;
  try {
    const auto t = [this](const char* colonna) { return Gen.text(QString::fromLatin1(colonna)); };
    if (t("fs_acc_anno") != Anno_Sel.text()) return;
    const QString scuola = Scuola_Sel.text();
    if (!scuola.isEmpty() && scuola.left(4) != t("fs_acc_sc")) return;
    const double annullato = shell::Valore_Iniziale(t("fs_acc_annull"));
    // With 0 the records flagged 1 are left out, with 1 those flagged 0; another value of
    // Annullati lets both through.
    if (Annullati.value() == 0 && annullato == 1) return;
    if (Annullati.value() == 1 && annullato == 0) return;
    // C_R(0) keeps the records whose fs_acc_annoc equals their year, C_R(1) those where it
    // differs.
    if (C_R(0).value() && t("fs_acc_annoc") != t("fs_acc_anno")) return;
    if (C_R(1).value() && t("fs_acc_annoc") == t("fs_acc_anno")) return;
    const QString conto = Aggregato_Sel.text();
    if (!conto.isEmpty()) {
      // The account is read by position: in "02/05/012" the parts are 2, 5 and 12. A third part of
      // 000 accepts every fi_acc_svoce.
      if (Gen.value(QStringLiteral("fi_acc_aggr")).toInt() != int(shell::Valore_Iniziale(conto.mid(0, 2))))
        return;
      if (Gen.value(QStringLiteral("fi_acc_voce")).toInt() != int(shell::Valore_Iniziale(conto.mid(3, 2))))
        return;
      const int sotto = int(shell::Valore_Iniziale(conto.mid(6, 3)));
      if (sotto != 0 && Gen.value(QStringLiteral("fi_acc_svoce")).toInt() != sotto) return;
    }
    if (!Passa_Tipo_Data_Parola(t("fs_acc_riscont"), Gen.value(QStringLiteral("fd_acc_data")),
                                t("fs_acc_desc"), t("fs_acc_debcre")))
      return;
    salta = 0;
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente) shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

// Sums the rows held for the run when Righe_Della_Corsa can give them, otherwise those of the
// record's own query. After an error the result is 0, so the line is still printed, with its
// amount unvaried.
double QVBISTMA::Leggi_Variazione_Accertamento() {
  try {
    auto memoria = Righe_Della_Corsa(letture_anno::Variazioni_Accertamenti(), &letture_anno::Accertamenti(),
                                     Chiave_Record());
    // By amount, as the table's key gives them, so that the sum is always made the same way.
    platform::db::Recordset rs =
        memoria
            ? std::move(*memoria)
            : ambiente_.connessione().query(
                  QStringLiteral("SELECT * FROM tb_cnt_varac WHERE fs_varac_sc = ? AND fs_varac_anno = ? AND "
                                 "fi_varac_num = ? AND fi_varac_prgcnt = ? AND fs_varac_annoc = ? ORDER BY "
                                 "fdc_varac_imp"),
                  {Gen.value(QStringLiteral("fs_acc_sc")), Gen.value(QStringLiteral("fs_acc_anno")),
                   Gen.value(QStringLiteral("fi_acc_num")), Gen.value(QStringLiteral("fi_acc_prgcnt")),
                   Gen.value(QStringLiteral("fs_acc_annoc"))});
    double somma = 0;
    for (; !rs.eof(); rs.moveNext()) somma += rs.value(QStringLiteral("fdc_varac_imp")).toDouble();
    return somma;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Variazione_A_Residui"), e);
    return 0;
  }
}

double QVBISTMA::RigaDiStampa_da_Accertamenti(QString& riga, double importo) {
  namespace Tipo = output::Tipi_FormattaStringa;
  const QString& codici = Arrays.Campi_In_Stampa[0];
  double importoAccertamento = 0;
  // The column codes are two digits each, in print order: "000107" gives 0, 1 and 7. A lone last
  // digit is ignored.
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    const int codice = codici.mid(p, 2).toInt();
    QString valore;
    int tipo = Tipo::Testo_Sinistra;
    try {
      const auto g = [this](const char* colonna) { return Gen.text(QString::fromLatin1(colonna)); };
      switch (codice) {
        case 0:
          valore = g("fi_acc_num");
          tipo = Tipo::Testo_Destra;
          break;
        case 1: valore = g("fd_acc_data"); break;
        case 2: valore = g("fs_acc_desc"); break;
        case 3: valore = g("fs_acc_debcre"); break;
        case 4: valore = g("fs_acc_del"); break;
        case 5: valore = g("fd_acc_del"); break;
        case 6: valore = g("fs_acc_orgd"); break;
        case 7:
          // Rounded once here, so that the printed text and the amount returned for the totals
          // agree: 1000.00 with variations of -250.50 gives 749.50 in both.
          importoAccertamento =
              shell::Arrotonda_Due_Decimali(Gen.value(QStringLiteral("fdc_acc_imp")).toDouble() + importo);
          valore = QString::number(importoAccertamento, 'f', 2);
          tipo = Tipo::Numero;
          break;
        case 8: valore = g("fs_acc_annoc"); break;
        case 9:
          valore = g("fi_acc_prgcnt");
          tipo = Tipo::Testo_Destra;
          break;
        case 10: valore = g("fs_acc_annull"); break;
        case 11: valore = g("fs_acc_riscont"); break;
        case 13: valore = Testo_Conto(g("fi_acc_aggr"), g("fi_acc_voce"), g("fi_acc_svoce")); break;
        case 15: tipo = Tipo::Numero; break;
        case 16: Leggi_Id_Creditore(*this, g("fs_acc_debcre"), QStringLiteral("D"), valore, 0); break;
        case 18: {
          QString lato;
          Leggi_Id_Conto(*this, Gen.value(QStringLiteral("fi_acc_aggr")).toInt(),
                         Gen.value(QStringLiteral("fi_acc_voce")).toInt(),
                         Gen.value(QStringLiteral("fi_acc_svoce")).toInt(), lato, valore, g("fs_acc_sc"));
          break;
        }
        // Codes such as 12, 14 and 17, filled only for commitments, give an empty cell here, which
        // keeps the later columns in place.
        default: break;
      }
    } catch (const std::exception& e) {
      // A failed field becomes an empty cell and the loop goes on with the next column.
      valore.clear();
      Errore_Campo(codice, QStringLiteral("RigaDiStampa_da_Accertamenti"), e);
    }
    const int larghezza =
        codice >= 0 && codice < Colonne_Area ? Arrays.Lunghezze.Lunghezze_Area_1[std::size_t(codice)] : 0;
    riga += output::FormattaStringa(ambiente_, valore, tipo, larghezza) + Br;
  }
  // Without a position for column 7 the amount is left out of the totals.
  if (Pos_Campi_Area_1[7] == 0) importoAccertamento = 0;
  return importoAccertamento;
}

// Pads the parts with zeros to 2, 2 and 3 digits: 2, 5 and 12 give "0205012". While the parts fit
// these widths, text order is also account order; a longer number is not cut.
QString QVBISTMA::Chiave_Conto_Accertamento() const {
  const auto cifre = [this](const char* colonna, int n) {
    return QString::number(Gen.value(QString::fromLatin1(colonna)).toInt())
        .rightJustified(n, QLatin1Char('0'));
  };
  return cifre("fi_acc_aggr", 2) + cifre("fi_acc_voce", 2) + cifre("fi_acc_svoce", 3);
}

}  // namespace prints::budget
