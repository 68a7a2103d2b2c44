#include "output/frm_video.h"

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/printer/printer.h"
#include "platform/text/fileerror.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace output {

namespace {

// Where the device puts the n-th line (from 0) of a printed page: six lines to the inch from the
// top of the printable area.
double altezzaRiga(int n) {
  return n / 6.0;
}

QString senzaBlanchiFinali(QString riga) {
  while (riga.endsWith(QLatin1Char(' '))) riga.chop(1);
  return riga;
}

// The whole preview file, as written. Read whole, the file is no longer needed: the next run
// starts a new one.
QByteArray leggiFile(const QString& percorso) {
  QFile file(percorso);
  if (!file.open(QIODevice::ReadOnly)) throw platform::text::openFailure(percorso, false);
  QByteArray byte = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, percorso);
  file.close();
  QFile::remove(percorso);
  return byte;
}

// As leggiFile, into `byte`, whose room (the records kept as they were written, as many as the file
// holds) is used again: a long run's file is not read into new memory.
void rileggiFile(const QString& percorso, QByteArray& byte) {
  QFile file(percorso);
  if (!file.open(QIODevice::ReadOnly)) throw platform::text::openFailure(percorso, false);
  byte.resize(std::max<qint64>(file.size(), 0));
  qint64 letti = 0;
  while (letti < byte.size()) {
    const qint64 n = file.read(byte.data() + letti, byte.size() - letti);
    if (n <= 0) break;
    letti += n;
  }
  byte.resize(letti);
  // What the file gained since its size was taken.
  if (letti == file.size()) byte.append(file.readAll());
  if (file.error() != QFileDevice::NoError)
    throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, percorso);
  file.close();
  QFile::remove(percorso);
}

}  // namespace

FrmVideo::FrmVideo(platform::Ambiente& ambiente, const QString& previewFile, int lunghezzaRecord,
                   const QString& nomeProposto)
    : Form(ambiente.host(), QStringLiteral("FrmVideo"), QStringLiteral("Visualizza file su Video")),
      ambiente_(ambiente),
      file_(leggiFile(previewFile)),
      lunghezzaRecord_(std::max(lunghezzaRecord, 1)),
      nomeProposto_(Nome_Pdf_Proposto(ambiente, nomeProposto)) {
  Collega_Pulsanti();
  Mostra_Pagina(1);
}

FrmVideo::FrmVideo(platform::Ambiente& ambiente, Segue_Corsa, const QString& previewFile, QByteArray scritti,
                   int lunghezzaRecord, const QString& nomeProposto)
    : Form(ambiente.host(), QStringLiteral("FrmVideo"), QStringLiteral("Visualizza file su Video")),
      ambiente_(ambiente),
      file_(std::move(scritti)),
      lunghezzaRecord_(std::max(lunghezzaRecord, 1)),
      nomeProposto_(Nome_Pdf_Proposto(ambiente, nomeProposto)),
      percorso_(previewFile),
      inCorsa_(true) {
  Collega_Pulsanti();
  Mostra_Pagina(1);
}

void FrmVideo::Collega_Pulsanti() {
  Testo_Video.setMultiLine(true);
  Testo_Video.setLocked(true);
  Testo_Video.setFixedPitch(true);
  Testo_Video.setHighlightsFocus(false);
  CmdExit.setCancel(true);

  CmdPrima.onClick = [this] { Mostra_Pagina(1); };
  CmdPrecedente.onClick = [this] { Mostra_Pagina(pagina_ - 1); };
  CmdSuccessiva.onClick = [this] { Mostra_Pagina(pagina_ + 1); };
  CmdUltima.onClick = [this] { Mostra_Pagina(Numero_Pagine()); };
  CmdStampaPagina.onClick = [this] { Stampa_Pagine({pagina_}, QStringLiteral("CmdStampaPagina_Click")); };
  CmdStampaTutto.onClick = [this] {
    std::vector<int> tutte;
    for (int p = 1; p <= Numero_Pagine(); ++p) tutte.push_back(p);
    Stampa_Pagine(tutte, QStringLiteral("CmdStampaTutto_Click"));
  };
  CmdExit.onClick = [this] { unload(); };
}

void FrmVideo::onUnload() {
  presenza_.reset();
}

void FrmVideo::Accoda_Record(QByteArrayView record) {
  if (!inCorsa_) return;
  const int prima = Numero_Pagine();
  // Room doubled where it lacks, grown in place where the allocator can: the records kept are not
  // copied to new memory as the run goes on.
  if (file_.capacity() - file_.size() < record.size())
    file_.reserve(std::max(file_.size() + record.size(), 2 * file_.capacity()));
  file_.append(record);
  if (Numero_Pagine() != prima) Aggiorna_Pulsanti();
}

void FrmVideo::Riprendi_Records(const QByteArray& scritti, int lunghezzaRecord) {
  if (!inCorsa_) return;
  file_ = scritti;
  lunghezzaRecord_ = std::max(lunghezzaRecord, 1);
  Mostra_Pagina(pagina_);
}

void FrmVideo::Fine_Corsa(int lunghezzaRecord) {
  if (!inCorsa_) return;
  // On an error the window is closed: the records kept need not stay as they were.
  rileggiFile(percorso_, file_);
  lunghezzaRecord_ = std::max(lunghezzaRecord, 1);
  inCorsa_ = false;
  Mostra_Pagina(pagina_);
}

qsizetype FrmVideo::Byte_Record() const {
  return lunghezzaRecord_ * Byte_Carattere_Video;
}

qsizetype FrmVideo::Numero_Records() const {
  return (file_.size() + Byte_Record() - 1) / Byte_Record();
}

int FrmVideo::Numero_Pagine() const {
  // An empty preview still shows its one empty page; a run under way shows the pages it has ended.
  const qsizetype righe = inCorsa_ ? file_.size() / Byte_Record() : Numero_Records();
  const qsizetype arrotonda = inCorsa_ ? 0 : Righe_Pagina_Video - 1;
  return std::max<int>(1, int((righe + arrotonda) / Righe_Pagina_Video));
}

QStringList FrmVideo::Righe_Pagina(int pagina) const {
  // Only the page asked for is read: a record's characters lie at a fixed place in the file.
  const qsizetype primo = qsizetype(pagina - 1) * Righe_Pagina_Video;
  const qsizetype ultimo = std::min(primo + Righe_Pagina_Video, Numero_Records());
  QStringList records;
  if (primo < 0 || primo >= ultimo) return records;
  records.reserve(ultimo - primo);
  const qsizetype inizio = primo * Byte_Record();
  const QString testo = Decodifica_Video(
      QByteArrayView(file_).sliced(inizio, std::min(file_.size(), ultimo * Byte_Record()) - inizio));
  for (qsizetype i = 0; i < testo.size(); i += lunghezzaRecord_)
    records << testo.mid(i, lunghezzaRecord_).leftJustified(lunghezzaRecord_, QLatin1Char(' '));
  return records;
}

void FrmVideo::Mostra_Pagina(int pagina) {
  pagina_ = std::clamp(pagina, 1, Numero_Pagine());
  Testo_Video.setText(Righe_Pagina(pagina_).join(QStringLiteral("\r\n")));
  Aggiorna_Pulsanti();
}

void FrmVideo::Aggiorna_Pulsanti() {
  const int ultima = Numero_Pagine();
  Pagina_Video.setCaption(QStringLiteral("Pagina %1 di %2").arg(pagina_).arg(ultima));
  CmdPrima.setEnabled(pagina_ > 1);
  CmdPrecedente.setEnabled(pagina_ > 1);
  CmdSuccessiva.setEnabled(pagina_ < ultima);
  CmdUltima.setEnabled(pagina_ < ultima);
  CmdStampaPagina.setEnabled(!inCorsa_);
  CmdStampaTutto.setEnabled(!inCorsa_);
}

void FrmVideo::Stampa_Pagine(const std::vector<int>& pagine, const QString& nomeSub) {
  // Only a finished preview is printed.
  if (inCorsa_) return;
  platform::Host& host = ambiente_.host();
  platform::Printer& stampante = host.printer();

  QString pdf;
  if (stampante.current().isPdf) {
    platform::FileDialogRequest richiesta;
    richiesta.fileName = nomeProposto_;
    richiesta.filter = QStringLiteral("Documenti PDF (*.pdf)|*.pdf");
    richiesta.defaultExt = QStringLiteral("PDF");
    const std::optional<QString> scelto =
        Chiedi_File_Da_Salvare(ambiente_, Tipo_File_Salvato::Pdf, richiesta);
    if (!scelto || scelto->isEmpty()) return;
    pdf = *scelto;
  }

  // The printer keeps the set-up of the reports: it gets it back whatever happens here.
  const platform::Orientation orientamento = stampante.orientation();
  const QString famiglia = stampante.fontFamily();
  const double dimensione = stampante.fontSize();
  const bool grassetto = stampante.fontBold();
  const QString fileUscita = stampante.outputFile();
  const auto ripristina = [&] {
    stampante.setOutputFile(fileUscita);
    stampante.setOrientation(orientamento);
    stampante.setFont(famiglia, dimensione, grassetto);
  };

  // A report that stopped midway has left its half document open, its failure already reported:
  // it must not come out of the printer together with these pages.
  if (stampante.documentStarted()) stampante.killDoc();
  stampante.setJobName(Nome_Lavoro_Stampa({nomeProposto_, caption()}));

  bool stampata = false;
  try {
    if (!pdf.isEmpty()) stampante.setOutputFile(pdf);
    stampante.setOrientation(platform::Orientation::Portrait);
    Imposta_Font_Stampante(ambiente_, QStringLiteral("c"));
    int larghezza = 0;
    for (const int pagina : pagine)
      for (const QString& riga : Righe_Pagina(pagina))
        larghezza = std::max(larghezza, Larghezza_Riga(1, riga));
    if (!Adatta_Carattere_Stampante(ambiente_, larghezza, caption())) {
      ripristina();
      return;
    }
    bool primaPagina = true;
    for (const int pagina : pagine) {
      if (!primaPagina) stampante.newPage();
      primaPagina = false;
      const QStringList righe = Righe_Pagina(pagina);
      for (int i = 0; i < righe.size(); ++i)
        stampante.textAt(0, altezzaRiga(i), senzaBlanchiFinali(righe.at(i)));
    }
    stampante.endDoc();
    stampata = true;
  } catch (const platform::Errore& e) {
    if (stampante.documentStarted()) stampante.killDoc();
    ripristina();
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    return;
  }
  ripristina();
  if (stampata && !pdf.isEmpty()) Apri_File_Salvato(ambiente_, pdf, caption());
}

}  // namespace output
