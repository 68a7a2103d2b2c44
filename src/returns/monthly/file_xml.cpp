/*
 * Builds the names of the monthly XML files and prepares an earlier individual file to receive a
 * new DMA list. Names are plain joins of folder, prefix, kind, month and year, and the temporary
 * name derives from the final one, so writers that start from the same choices meet on the same
 * file. The cut reads the earlier file whole, finds the line where the new list must begin and
 * writes the lines before it to the temporary name; putting that file in place is a separate,
 * later call to Metti_A_Posto.
 */
#include "returns/monthly/file_xml.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/textfile.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace returns::monthly {

bool Sequenza_Accessoria(const Scelte_File_Xml& scelte, int TpSer) {
  return TpSer == Servizio_Accessorio && !scelte.Matricola_Accessorie.trimmed().isEmpty();
}

void Prepara_Nome_File_Xml(const Scelte_File_Xml& scelte, int TpSer, QString& Cartella, QString& Prefisso,
                           QString& Nome_File_Xml) {
  // For a job other than 4 this folder stands and Prefisso is not assigned, so whatever the caller
  // left in it goes into the file name.
  Cartella = QStringLiteral("EMENS\\");
  if (scelte.Tipo_Lavoro == 4) {
    if (scelte.UniEmens_Ind) {
      Cartella = QStringLiteral("UniEMensInd\\");
      Prefisso = QStringLiteral("UniEmensInd_") + scelte.Composizione_Denuncia + QLatin1Char('_');
    } else {
      Cartella = QStringLiteral("UniEMens\\");
      Prefisso = QStringLiteral("EMENS_");
    }
  }
  // Accessory pay without a matricola of its own keeps this ordinary kind.
  QString tipo = QStringLiteral("CO_");
  if (TpSer == Servizio_Esterni)
    tipo = QStringLiteral("CE_");
  else if (Sequenza_Accessoria(scelte, TpSer))
    tipo = QStringLiteral("CA_");
  // The list index starts at 0: index 0 gives "01", while 11 gives "012", whose last two
  // characters are "12".
  const QString mese = (QStringLiteral("0") + QString::number(scelte.Mese_Indice + 1)).right(2);
  // Twelve characters are exactly "UniEmensInd_", so outside staff lose the composition:
  // "UniEmensInd_CP_" leads to UniEmensInd_CE_03_2024.xml. The shorter "EMENS_" stays whole.
  Nome_File_Xml = scelte.Path_Files + Cartella + (TpSer == Servizio_Esterni ? Prefisso.left(12) : Prefisso) +
                  tipo + mese + QLatin1Char('_') + scelte.Anno_Sel + QStringLiteral(".xml");
}

QString File_Temporaneo(const QString& Nome_File_Xml) {
  return Nome_File_Xml + QStringLiteral(".tmp");
}

void Metti_A_Posto(const QString& temporaneo, const QString& finale) {
  output::Sostituisci_File(temporaneo, finale);
}

QString Messaggio_File_Non_Scritto(const QString& Nome_File_Xml) {
  return QStringLiteral("Il file <") + Nome_File_Xml +
         QStringLiteral("> non è stato scritto. Elaborazione interrotta.");
}

void Rinomina_File_INPS(const Contesto_File_Xml& contesto, const QString& Nome_File_Xml, int& Esito) {
  Esito = 0;
  platform::Host& host = contesto.ambiente.host();
  // Joins the message to Esito 1, so an exit that goes through here cannot fail silently.
  const auto informa = [&](const QString& testo) {
    host.messageBox(testo, platform::mb::Information, contesto.Titolo);
    Esito = 1;
  };
  const QString finale = contesto.ambiente.percorsi().toNative(Nome_File_Xml);
  const QString mostrato = QDir::toNativeSeparators(finale);
  if (!QFileInfo(finale).isFile()) {
    informa(QStringLiteral("Il file <") + mostrato + QStringLiteral("> non Esiste.Impossibile continuare."));
    return;
  }
  QStringList righe;
  try {
    righe = platform::text::readLines(finale);
  } catch (const platform::Errore& e) {
    informa(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
            QStringLiteral("Rinomina_File_INPS"));
    return;
  }
  qsizetype fine = -1;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    if (righe[i].contains(QLatin1String("<ListaPosPA>"))) {
      fine = i;
      break;
    }
  }
  if (fine < 0) {
    // A return without a list ends with the closings of its container and root: they go, so the new
    // list follows the declarations.
    QString chiusuraContenitore;
    QString chiusuraRadice;
    Crea_Riga_Emens(contesto.vocabolario, Tabella_Emens, QStringLiteral("013"), Tag_Chiusura, 1, {},
                    chiusuraContenitore);
    Crea_Riga_Emens(contesto.vocabolario, Tabella_Emens, QStringLiteral("147"), Tag_Chiusura, 0, {},
                    chiusuraRadice);
    // A file of blank lines only, or with no lines, ends at -1, which the test on ultima below
    // refuses before a line is indexed.
    qsizetype ultima = righe.size() - 1;
    while (ultima >= 0 && righe[ultima].trimmed().isEmpty()) --ultima;
    // The closings must not be empty: an empty container closing from the vocabulary would match a
    // blank line standing before the root's closing.
    const bool completo = !chiusuraRadice.isEmpty() && !chiusuraContenitore.isEmpty() && ultima >= 1 &&
                          righe[ultima].trimmed() == chiusuraRadice.trimmed() &&
                          righe[ultima - 1].trimmed() == chiusuraContenitore.trimmed();
    if (!completo) {
      informa(QStringLiteral("Il file <") + mostrato +
              QStringLiteral("> non contiene una denuncia completa. Impossibile continuare."));
      return;
    }
    fine = ultima - 1;
  }
  const QStringList tenute = righe.mid(0, fine);
  const QString temporaneo = File_Temporaneo(finale);
  bool scritto = false;
  try {
    scritto = output::Scrivi_Con_Riprova(host, contesto.Titolo, {temporaneo},
                                         [&] { platform::text::writeLines(temporaneo, tenute); });
  } catch (const platform::Errore& e) {
    QFile::remove(temporaneo);
    informa(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
            QStringLiteral("Rinomina_File_INPS"));
    return;
  }
  if (!scritto) informa(Messaggio_File_Non_Scritto(mostrato));
}

}  // namespace returns::monthly
