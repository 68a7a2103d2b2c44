#include "tools/xml_cleaner/ctrl_xml.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/text/fileerror.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "tools/xml_cleaner/pulizia_xml.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace tools {

namespace mb = platform::mb;

namespace {

QString temporaneoCopiaXml(const QString& copia) {
  return copia + QStringLiteral(".tmp");
}

const QString Testo_Pulizia_Interrotta = QStringLiteral("Pulizia interrotta: nessuna copia è stata scritta.");

// The person stopped the work: what was begun is taken away, the source is left as it is.
struct Pulizia_Interrotta {};

// The progress of the work, a step for every megabyte read and every megabyte written, counted in
// kilobytes so that a file of any size fits the bar. Throws Pulizia_Interrotta when the person asked
// to stop.
class Avanzamento_Pulizia {
 public:
  Avanzamento_Pulizia(platform::Host& host, const QString& testo, qint64 dimensione)
      : host_(host), testo_(testo), kb_(std::max<qint64>(1, dimensione / 1024)) {}
  void letti(qint64 byte) { segna(std::min(kb_, byte / 1024)); }
  void scritti(qint64 byte) { segna(kb_ + std::min(kb_, byte / 1024)); }
  // The copy is whole (a copy cleaned by characters may be shorter than its source).
  void finito() { segna(2 * kb_); }

 private:
  void segna(qint64 kb) {
    host_.progress(static_cast<int>(std::min<qint64>(kb, INT_MAX)),
                   static_cast<int>(std::min<qint64>(2 * kb_, INT_MAX)), testo_);
    if (platform::long_work::stopRequested(host_)) throw Pulizia_Interrotta{};
  }
  platform::Host& host_;
  QString testo_;
  qint64 kb_;
};

constexpr qint64 kPassoPulizia = qint64(1) << 20;

// The bytes of `file`, read a megabyte at a time; false on a read error.
bool leggiSorgenteXml(QFile& file, QByteArray& dati, Avanzamento_Pulizia& avanzamento) {
  dati.clear();
  // Room for the whole file and the last step's read, which finds its end: no copy as it grows.
  dati.reserve(std::max<qint64>(0, file.size()) + kPassoPulizia);
  for (;;) {
    const qsizetype prima = dati.size();
    dati.resize(prima + kPassoPulizia);
    const qint64 n = file.read(dati.data() + prima, kPassoPulizia);
    if (n < 0) return false;
    dati.resize(prima + n);
    if (n == 0) return file.error() == QFileDevice::NoError;
    avanzamento.letti(dati.size());
  }
}

// Writes the cleaned copy of `sorgente` into a new file `percorso`, giving in `conta` the characters
// replaced; a failure throws the numbered error (61 a short write).
void scriviCopiaXml(const QString& percorso, const Sorgente_Xml& sorgente, const QString& insieme,
                    qint32& conta, Avanzamento_Pulizia& avanzamento) {
  QFile file(percorso);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    throw platform::text::openFailure(percorso, true);
  qint32 sostituiti = 0;
  qint64 scritti = 0;
  Scrivi_Copia_Pulita_Xml(sorgente, insieme, sostituiti, [&](QByteArrayView pezzo) {
    if (file.write(pezzo.data(), pezzo.size()) != pezzo.size())
      throw platform::text::fileError(platform::codici::DiscoPieno, percorso);
    scritti += pezzo.size();
    avanzamento.scritti(scritti);
  });
  avanzamento.finito();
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
  qint32 conta = 0;
  {
    // Reading and writing are long work for a large file: the person sees them go and may stop
    // them; a stop takes away the temporary file, so no half copy is left and the source is not touched.
    const platform::WorkScope lavoro(host(), caption());
    try {
      QFile file(sorgente);
      if (!QFileInfo(sorgente).isFile() || !file.open(QIODevice::ReadOnly)) {
        sorgenteXmlNonLetta(host(), caption(), mostrato);
        return;
      }
      Avanzamento_Pulizia avanzamento(
          host(), QStringLiteral("Pulizia del file <") + mostrato + QLatin1Char('>'), file.size());
      if (!leggiSorgenteXml(file, dati, avanzamento)) {
        sorgenteXmlNonLetta(host(), caption(), mostrato);
        return;
      }
      file.close();
      // The source has been read: an earlier copy is not left to pass for this one.
      if (QFileInfo::exists(copia) && !QFile::remove(copia)) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Ctrl_File_Origine"),
                                 platform::text::fileError(platform::codici::PermessoNegato, copia));
        return;
      }
      const Sorgente_Xml letto = Leggi_Sorgente_Xml(dati);
      dati = QByteArray();
      if (letto.rigaNonValida != 0) {
        host().messageBox(QStringLiteral("Il file <") + mostrato +
                              QStringLiteral("> non è un testo UTF-8 valido alla riga") +
                              shell::Str(letto.rigaNonValida) +
                              QStringLiteral(". Nessuna copia è stata scritta."),
                          mb::Exclamation, caption());
        return;
      }
      const auto togli = [&] { QFile::remove(temporaneo); };
      if (!output::Scrivi_Con_Riprova(
              host(), caption(), {temporaneo},
              [&] { scriviCopiaXml(temporaneo, letto, Caratteri_Non_Ammessi_Xml, conta, avanzamento); },
              togli))
        return;
      if (!output::Scrivi_Con_Riprova(host(), caption(), {temporaneo},
                                      [&] { output::Sostituisci_File(temporaneo, copia); }))
        return;
    } catch (const Pulizia_Interrotta&) {
      QFile::remove(temporaneo);
      host().messageBox(Testo_Pulizia_Interrotta, mb::Information, caption());
      return;
    } catch (const platform::Errore& e) {
      QFile::remove(temporaneo);
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Scrive_Riga_su_File"), e);
      return;
    }
  }
  host().messageBox(QStringLiteral("Il file corretto è stato scritto in <") +
                        shell::Percorso_Nativo(ambiente_, percorso + QLatin1Char('_') + nome) +
                        QStringLiteral(">") + QStringLiteral("\n\r") +
                        QStringLiteral("- sono stati sostituiti n.<") + shell::Str(static_cast<long>(conta)) +
                        QStringLiteral("> Caratteri"),
                    mb::Information, caption());
}

}  // namespace tools
