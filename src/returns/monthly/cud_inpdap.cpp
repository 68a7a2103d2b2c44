/*
 * Turns an employee's yearly DMA totals into the fields of one CUD section. One base key is built
 * for the employee, and each field is written from a copy of it with its own line, group and field
 * codes, through a single lambda and in a single transaction. A heading written first tells
 * whether the section can be filled at all. Only then are the totals folded and the lines written.
 */
#include "returns/monthly/cud_inpdap.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "returns/monthly/campi_modello.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace returns::monthly {

QString Importo_Cud_Inpdap(platform::Ambiente& ambiente, double importo) {
  const QString testo = QString::number(importo, 'f', 2);
  const QString cella = output::FormattaStringa(ambiente, testo, output::Tipi_FormattaStringa::Numero, 8);
  // Asterisks mark an amount too wide for the eight characters. 1234567.5 then comes out as
  // "1234567,50", ten characters, rather than as a row of stars.
  if (!cella.contains(QLatin1Char('*'))) return cella;
  return QString::number(shell::Arrotonda_Due_Decimali(importo), 'f', 2)
      .replace(QLatin1Char('.'), QLatin1Char(','));
}

void Aggiorna_Cud_Da_DMA(platform::Ambiente& ambiente, const Contesto_Cud& contesto, QString& Mese_Cud,
                         const QString& Dip_id, Tabella_Totali_DM10& Totali) {
  if (!contesto.Ok_Cud || Dip_id.isEmpty()) return;
  try {
    Mese_Cud = Mese_Cud.trimmed();
    // The change goes back to the caller through the reference, so the thirteenth month is filed
    // under December there too.
    if (Mese_Cud == QLatin1String("13")) Mese_Cud = QStringLiteral("12");
    Chiave_Modello k;
    k.Dipendente = Dip_id;
    k.Key = contesto.Parametri_Generali.left(4);
    k.Anno = contesto.Anno_Sel;
    k.Anno_Sel = contesto.Anno_Sel;
    k.Mese = Mese_Cud;
    k.Key1 = QStringLiteral("9999");
    k.Stbst = QStringLiteral("0002");
    QString codiceFiscale;
    Leggi_Id_Scuola_Istituto(ambiente, contesto.Parametri_Generali.left(10).trimmed(), codiceFiscale, 2);

    platform::db::TransactionScope sezione(ambiente.connessione());
    int salta = 0;
    const auto scrivi = [&](const QString& key2, const QString& gru, const QString& stbcam,
                            const QString& scam, const QString& etichetta, QString valore) {
      // Each field starts from a fresh copy of k, so the codes of one field never carry over to
      // the next.
      Chiave_Modello c = k;
      c.Key2 = key2;
      c.Gru = gru;
      c.Stbcam = stbcam;
      c.Scam = scam;
      Agg_Campo_Cud_Dipendente(ambiente, contesto.Anno_Sel, contesto.Titolo, salta, etichetta, c, valore);
    };
    scrivi(QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("0000"), QStringLiteral("0016"),
           QStringLiteral("DATI PREVIDENZIALI ED ASSISTENZIALI INPDAP"), QString());
    // The heading's write sets salta to 1 when the section is to be skipped. Leaving here comes
    // before the commit and before the totals are touched.
    if (salta == 1) return;

    // Row 0 is added to row 1 in the caller's own table and is not cleared, so a second call on
    // the same table would count it twice.
    for (int c = 1; c <= 6; ++c) Totali[1][std::size_t(c)] += Totali[0][std::size_t(c)];
    for (std::size_t r = 1; r <= 3; ++r) {
      auto& t = Totali[r];
      double somma = 0;
      for (std::size_t c = 1; c <= 6; ++c) somma += t[c];
      if (somma == 0) continue;
      const QString key2 = QStringLiteral("000") + QString::number(r);
      const auto campo = [&](const char* stbcam, const char* etichetta, const QString& valore) {
        scrivi(key2, QStringLiteral("0002"), QString::fromLatin1(stbcam), QStringLiteral("0001"),
               QString::fromLatin1(etichetta), valore);
      };
      campo("0162", "", codiceFiscale);
      // The three codes go out only beside a non-zero amount of their own pair, whereas the
      // amounts below are written even when they are 0.
      if (t[1] != 0) campo("0165", "", QStringLiteral("1"));
      if (t[3] != 0) campo("0166", "", QStringLiteral("7001"));
      if (t[5] != 0) campo("0167", "", QStringLiteral("9"));
      campo("0170", "26", Importo_Cud_Inpdap(ambiente, t[1]));
      campo("0171", "27", Importo_Cud_Inpdap(ambiente, t[2]));
      // Fields 28 and 29 are written as zero amounts, and the caller's column 7 is cleared for
      // each row that gets a line.
      t[7] = 0;
      campo("0172", "28", Importo_Cud_Inpdap(ambiente, t[7]));
      campo("0173", "29", Importo_Cud_Inpdap(ambiente, t[7]));
      campo("0174", "30", Importo_Cud_Inpdap(ambiente, t[3]));
      campo("0175", "31", Importo_Cud_Inpdap(ambiente, t[4]));
      campo("0176", "32", Importo_Cud_Inpdap(ambiente, t[5]));
      campo("0177", "33", Importo_Cud_Inpdap(ambiente, t[6]));
    }
    sezione.commit();
  } catch (const std::exception& e) {
    ambiente.host().beep();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Aggiorna_Cud_Da_DMA"), e);
  }
}

}  // namespace returns::monthly
