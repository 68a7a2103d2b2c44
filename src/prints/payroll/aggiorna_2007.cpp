// The one-off correction of the 2007 tax fields of the pay summaries that were computed with
// deductions where the year's rules gave tax credits: the net taxable income becomes the gross
// one, the two deductions 0, the gross tax 23% of the taxable income and the credits that gross
// tax less the net tax withheld.

#include "platform/ambiente/ambiente.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_qvststst.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::payroll {

void Aggiorna_Detrazioni_2007(QVSTSTST& f) {
  platform::Ambiente& ambiente = f.ambiente();
  const QString nome = QStringLiteral("Aggiorna_Detrazioni_2007");
  try {
    const QVariant L = f.Gen.value(QStringLiteral("fdc_rst_il_ir_s"));
    const QVariant N = f.Gen.value(QStringLiteral("fdc_rst_n_irp_s"));
    // Without both amounts the summary is left as it is.
    if (L.isNull() || N.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
    bool okL = false;
    bool okN = false;
    const double imponibile = L.toDouble(&okL);
    const double netta = N.toDouble(&okN);
    if (!okL || !okN) throw platform::Errore(platform::codici::TipoNonCorrispondente);
    const double lorda = shell::Arrotonda_Due_Decimali(imponibile * 23.0 / 100.0);
    const double detrazioni = shell::Arrotonda_Due_Decimali(lorda - netta);
    const QVariantList chiave = {
        f.Gen.value(QStringLiteral("fs_rst_dip_id")), f.Gen.value(QStringLiteral("fs_rst_anno")),
        f.Gen.value(QStringLiteral("fs_rst_mese")), f.Gen.value(QStringLiteral("fs_rst_istl_id")),
        f.Gen.value(QStringLiteral("fs_rst_strl_id"))};
    {
      // The five columns of this one summary together, or none of them.
      platform::db::TransactionScope scope(ambiente.connessione());
      ambiente.connessione().execute(
          QStringLiteral("UPDATE tb_sti_rst_mas SET fdc_rst_i_irp_s = ?, fdc_rst_d_ir_s = ?, fdc_rst_dof_s = ?, "
                         "fdc_rst_l_irp_s = ?, fdc_rst_de_ts = ? WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? "
                         "AND fs_rst_mese = ? AND fs_rst_istl_id = ? AND fs_rst_strl_id = ?"),
          QVariantList{imponibile, 0.0, 0.0, lorda, detrazioni} + chiave);
      scope.commit();
    }
    // The summary's line shows the values as corrected: they stand in the row being read until
    // the record loop leaves it, which drops them without a write of its own.
    try {
      f.Gen.setValue(QStringLiteral("fdc_rst_i_irp_s"), imponibile);
      f.Gen.setValue(QStringLiteral("fdc_rst_d_ir_s"), 0.0);
      f.Gen.setValue(QStringLiteral("fdc_rst_dof_s"), 0.0);
      f.Gen.setValue(QStringLiteral("fdc_rst_l_irp_s"), lorda);
      f.Gen.setValue(QStringLiteral("fdc_rst_de_ts"), detrazioni);
    } catch (const platform::Errore&) {
      f.Gen.cancelUpdate();
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
  }
}

}  // namespace prints::payroll
