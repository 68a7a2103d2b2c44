/*
 * Writes quadri Z1 and Z3 of the institute's record D into tb_sti_st_mod_t. Both methods walk
 * numbered steps, choose a value for each and pass it to scriviCampo, which skips empty values, so
 * a step that does not apply just leaves its value empty. The first failed write ends the quadro.
 */
#include "returns/dma/scrittura_quadri_z.h"

#include "platform/ambiente/ambiente.h"
#include "platform/text/value.h"
#include "returns/dma/tabelle_modello.h"
#include "returns/letture_invii.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"

#include <QVariant>

namespace returns::dma {

namespace {

// The institute's INPDAP code, left out when it is all zeros.
QString inpdapNonNullo(Corsa_DMA& corsa) {
  const QString codice = corsa.Inpdap_Istituto();
  bool ok = false;
  const long long n = codice.trimmed().toLongLong(&ok);
  // A code that does not convert to a number is returned as it is; only a real zero such as "0000"
  // becomes empty and is then left out.
  return ok && n == 0 ? QString() : codice;
}

bool scriviCampo(Corsa_DMA& corsa, const QString& nome, int passo, const QString& Key2, const QString& gru,
                 QString valore) {
  // Nothing to write counts as success, so the caller's walk goes on.
  if (valore.isEmpty()) return true;
  const Parametri_DMA& p = corsa.parametri();
  try {
    int inserito = 0;
    // The field number is the step times ten: step 4 is stored as "0040", step 27 as "0270".
    Scrivi_Campo_Tb_sti_st_mod_t(corsa.ambiente(), inserito, p.Istituto, p.Anno, corsa.Mese(), Key2,
                                 Modello_Dma, gru, QStringLiteral("0001"),
                                 (QStringLiteral("000") + QString::number(passo * 10)).right(4), valore);
    return true;
  } catch (const std::exception& e) {
    corsa.Errore_Campo(passo, nome, e);
    return false;
  }
}

}  // namespace

QString Importo_Semplice(double importo) {
  // Also catches the -0.0 that a change of sign can leave. "0" is not empty, so a zero amount is
  // still written.
  if (importo == 0) return QStringLiteral("0");
  return platform::text::valueToText(QVariant(importo));
}

bool Scrive_Record_Z1_DMA_Voved(Corsa_DMA& corsa, double Impon, double Riten, int Cassa, const QString& Key2,
                                int Nc, const QString& Miur) {
  const QString nome = QStringLiteral("Scrive_Record_Z1_DMA_Voved");
  Parametri_DMA& p = corsa.parametri();
  for (int passo = 1; passo <= 28; ++passo) {
    QString valore;
    switch (passo) {
      // Any text in Miur, not just "S", switches to Cf_Amm_ne.
      case 1: valore = Miur.isEmpty() ? corsa.Cf_Istituto() : p.Cf_Amm_ne; break;
      case 2: valore = inpdapNonNullo(corsa); break;
      case 4: valore = QString::number(Cassa); break;
      case 5:
        if (Nc == 0) {
          valore = corsa.Mese() + p.Anno;
        } else {
          if (p.Anno_V1.isEmpty())
            p.Anno_V1 = shell::Leggi_Ini(QStringLiteral("Periodo_Su_V1"), QString(),
                                         QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA ") + p.Anno,
                                         shell::File_Ini_Condiviso(corsa.ambiente()));
          // Kept in the run's parameters, so later rows of past periods do not read the setting
          // again. While it is empty the field is not written.
          valore = p.Anno_V1;
        }
        break;
      case 6: valore = QStringLiteral("1"); break;
      case 7:
        // Only the fund's own pair of fields is filled: 1 gives "0070" and "0080", 7 "0250" and
        // "0260", 9 "0270" and "0280". With another fund no amount is written.
        if (Cassa == 1) valore = Importo_Semplice(Impon);
        break;
      case 8:
        if (Cassa == 1) valore = Importo_Semplice(Riten);
        break;
      case 25:
        if (Cassa == 7) valore = Importo_Semplice(Impon);
        break;
      case 26:
        if (Cassa == 7) valore = Importo_Semplice(Riten);
        break;
      case 27:
        if (Cassa == 9) valore = Importo_Semplice(Impon);
        break;
      case 28:
        if (Cassa == 9) valore = Importo_Semplice(Riten);
        break;
      default: break;
    }
    if (!scriviCampo(corsa, nome, passo, Key2, gruppo::Quadro_Z1, valore)) return false;
  }
  return true;
}

bool Scrive_Record_Z3_DMA_Voved(Corsa_DMA& corsa, const monthly::Tabella_Totali_DM10& Totali_DM10) {
  const QString nome = QStringLiteral("Scrive_Record_Z3_DMA_Voved");
  for (int passo = 1; passo <= 13; ++passo) {
    QString valore;
    switch (passo) {
      case 1: valore = corsa.Cf_Istituto(); break;
      case 2: valore = inpdapNonNullo(corsa); break;
      case 4: Leggi_Tb_Per_Fondo(corsa.ambiente(), 1, valore, 1); break;
      case 3:
      case 5:
      case 6: break;
      // Steps 7 to 13 take columns 1 to 7: step 9 reads column 3 and is stored as "0090".
      default: valore = Importo_Semplice(Totali_DM10[4][static_cast<std::size_t>(passo - 6)]); break;
    }
    if (!scriviCampo(corsa, nome, passo, QStringLiteral("0001"), gruppo::Quadro_Z3, valore)) return false;
  }
  return true;
}

}  // namespace returns::dma
