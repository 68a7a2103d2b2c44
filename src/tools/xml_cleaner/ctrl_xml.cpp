#include "tools/xml_cleaner/ctrl_xml.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "tools/xml_cleaner/pulizia_xml.h"

#include <QFile>
#include <QFileInfo>

namespace tools {

namespace mb = platform::mb;

namespace {

QString temporaneoCopiaXml(const QString& copia) {
  return copia + QStringLiteral(".tmp");
}

// Writes the cleaned copy of `sorgente` into a new file `percorso`, giving in `conta` the characters
// replaced; a failure throws the numbered error (61 a short write).
void scriviCopiaXml(const QString& percorso, const Sorgente_Xml& sorgente, const QString& insieme, qint32& conta) {
  QFile file(percorso);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    throw platform::text::openFailure(percorso, true);
  qint32 sostituiti = 0;
  Scrivi_Copia_Pulita_Xml(sorgente, insieme, sostituiti, [&](QByteArrayView pezzo) {
    if (file.write(pezzo.data(), pezzo.size()) != pezzo.size())
      throw platform::text::fileError(platform::codici::DiscoPieno, percorso);
  });
  const bool chiuso = file.flush();
  file.close();
  if (!chiuso || file.error() != QFileDevice::NoError)
    throw platform::text::fileError(platform::codici::DiscoPieno, percorso);
  conta = sostituiti;
}

void sorgenteXmlNonLetta(platform::Host& host, const QString& titolo, const QString& percorso) {
  host.messageBox(QStringLiteral("Impossibile leggere il file <") + percorso +
                      QStringLiteral(">. Nessuna copia è stata scritta."),
                  mb::Exclamation, titolo);
}

}  // namespace

Ctrl_Xml::Ctrl_Xml(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("Ctrl_Xml"), QStringLiteral("Sostituzione caratteri non ammessi su file XML")),
      ambiente_(ambiente) {
  Tb(2).setMaxLength(10);
  for (const int i : Tb.indexes()) {
    Tb(i).onGotFocus = [this, i] {
      Tb(i).setText(Tb(i).text().trimmed());
      Tb(i).selectAll();
    };
    Tb(i).onLostFocus = [this, i] { lasciaCasella(i); };
  }
  Cmd_Ok.onClick = [this] { tastoOk(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, Manuale); };
}

Ctrl_Xml::~Ctrl_Xml() = default;

void Ctrl_Xml::onLoad() {
  Caratteri_Non_Ammessi_Xml = Caratteri_Non_Ammessi_Iniziali;
  Lb_Car_Sostituiti.setCaption(Lb_Car_Sostituiti.caption() + Caratteri_Non_Ammessi_Xml);
}

void Ctrl_Xml::lasciaCasella(int indice) {
  Tb(indice).setText(Tb(indice).text().trimmed());
  const QString testo = Tb(indice).text();
  if (indice == 0 && !testo.isEmpty() && !testo.endsWith(QLatin1Char('\\')))
    Tb(0).setText(testo + QLatin1Char('\\'));
  if (indice == 2 && !testo.isEmpty()) Caratteri_Non_Ammessi_Xml += testo;
}

void Ctrl_Xml::tastoOk() {
  if (Tb(0).text().isEmpty()) {
    host().messageBox(QStringLiteral("Impostare il percorso dove cercare il file. Impossibile Proseguire"),
                      mb::Information, caption());
    Tb(0).setFocus();
    return;
  }
  if (Tb(1).text().isEmpty()) {
    host().messageBox(QStringLiteral("Impostare il nome del file da trattare. Impossibile Proseguire"),
                      mb::Information, caption());
    Tb(1).setFocus();
    return;
  }
  int risultato = 0;
  Verifica_File(risultato, Tb(0).text(), Tb(1).text());
  if (risultato == 1) {
    Tb(1).setFocus();
    return;
  }
  Ctrl_File_Origine(Tb(0).text(), Tb(1).text());
  Tb(1).setFocus();
}

void Ctrl_Xml::Verifica_File(int& risultato, const QString& percorso, const QString& nome) {
  risultato = 0;
  const QString sorgente = ambiente_.percorsi().toNative(percorso + nome);
  // A source that is there but cannot be read is told when the copy is made.
  if (!QFileInfo::exists(sorgente)) {
    host().messageBox(QStringLiteral("Il file indicato <") +
                          shell::Percorso_Nativo(ambiente_, percorso + nome) +
                          QStringLiteral("> non Esiste.Impossibile Proseguire "),
                      mb::Critical);
    risultato = 1;
  }
}

void Ctrl_Xml::Ctrl_File_Origine(const QString& percorso, const QString& nome) {
  const QString sorgente = ambiente_.percorsi().toNative(percorso + nome);
  const QString mostrato = shell::Percorso_Nativo(ambiente_, percorso + nome);
  const QString copia = ambiente_.percorsi().toNative(percorso + QLatin1Char('_') + nome);
  const QString temporaneo = temporaneoCopiaXml(copia);

  QByteArray dati;
  {
    QFile file(sorgente);
    if (!QFileInfo(sorgente).isFile() || !file.open(QIODevice::ReadOnly)) {
      sorgenteXmlNonLetta(host(), caption(), mostrato);
      return;
    }
    dati = file.readAll();
    if (file.error() != QFileDevice::NoError) {
      sorgenteXmlNonLetta(host(), caption(), mostrato);
      return;
    }
  }
  // The source has been read: an earlier copy is not left to pass for this one.
  if (QFileInfo::exists(copia) && !QFile::remove(copia)) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Ctrl_File_Origine"),
                             platform::text::fileError(platform::codici::PermessoNegato, copia));
    return;
  }
  const Sorgente_Xml letto = Leggi_Sorgente_Xml(dati);
  if (letto.rigaNonValida != 0) {
    host().messageBox(QStringLiteral("Il file <") + mostrato + QStringLiteral("> non è un testo UTF-8 valido alla riga") +
                          shell::Str(letto.rigaNonValida) + QStringLiteral(". Nessuna copia è stata scritta."),
                      mb::Exclamation, caption());
    return;
  }
  qint32 conta = 0;
  try {
    const auto togli = [&] { QFile::remove(temporaneo); };
    if (!output::Scrivi_Con_Riprova(host(), caption(), {temporaneo},
                                    [&] { scriviCopiaXml(temporaneo, letto, Caratteri_Non_Ammessi_Xml, conta); },
                                    togli))
      return;
    if (!output::Scrivi_Con_Riprova(host(), caption(), {temporaneo},
                                    [&] { output::Sostituisci_File(temporaneo, copia); }))
      return;
  } catch (const platform::Errore& e) {
    QFile::remove(temporaneo);
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Scrive_Riga_su_File"), e);
    return;
  }
  host().messageBox(QStringLiteral("Il file corretto è stato scritto in <") +
                        shell::Percorso_Nativo(ambiente_, percorso + QLatin1Char('_') + nome) +
                        QStringLiteral(">") + QStringLiteral("\n\r") +
                        QStringLiteral("- sono stati sostituiti n.<") + shell::Str(static_cast<long>(conta)) +
                        QStringLiteral("> Caratteri"),
                    mb::Information, caption());
}

}  // namespace tools
