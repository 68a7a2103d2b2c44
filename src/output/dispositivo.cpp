#include "output/dispositivo.h"

#include "output/conversione_xlsx.h"
#include "output/frm_video.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/corsa_finita.h"
#include "platform/forms/long_work.h"
#include "platform/printer/printer.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace output {

using platform::Errore;
namespace mb = platform::mb;

namespace {

const QString kPathFileTemp = QStringLiteral("PATH_FILE_TEMP");
const QString kAttenzione = QStringLiteral("Attenzione!");
const QString kChiudi = QStringLiteral("Chiudi_Disp_Stampa");
const QString kMessaggioTemp = QStringLiteral(
    "Il percorso per i file temporanei non esiste. Verificare su Parametri di stampa tramite il tasto "
    "<Imposta>");

bool eTab(const QString& separatore) {
  return separatore == QLatin1String("\t");
}

// The temporary folder as the shared settings keep it (a Windows path, "" when not set).
QString cartellaTemp(platform::Ambiente& env) {
  return shell::Leggi_Ini(kPathFileTemp, QString(), shell::Sezione_Ambiente, shell::File_Ini_Condiviso(env))
      .trimmed();
}

QString nativaConSeparatore(platform::Ambiente& env, const QString& cartella) {
  QString nativa = env.percorsi().toNative(cartella);
  if (!nativa.endsWith(QLatin1Char('/'))) nativa += QLatin1Char('/');
  return nativa;
}

void erroreInit(platform::Ambiente& env, const Errore& e) {
  env.host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" in Init_Dispositivo"));
}

// The kind set aside for a request goes back when the run stops before it begins.
void rimettiCarattere(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  if (s.Tipo_Carattere_Salvato.isEmpty()) return;
  s.Tipo_Carattere = s.Tipo_Carattere_Salvato;
  s.Tipo_Carattere_Salvato.clear();
}

// The preview a long run shows before it ends (see FrmVideo): opened when its first page is
// complete, fed each record the device writes, finished by the close. A run that ends its work
// without closing the device has stopped midway: its preview goes, as none would have come, and a
// close that comes later shows the file as every preview at the close.
struct Anteprima_In_Corsa {
  FrmVideo* video = nullptr;
  std::weak_ptr<const void> aperta;
  // Opened, or tried, in this run: once a run.
  bool provata = false;

  // The window while it is open.
  FrmVideo* finestra() const { return aperta.expired() ? nullptr : video; }
};

Anteprima_In_Corsa& anteprima(platform::Ambiente& env) {
  return env.stato<Anteprima_In_Corsa>();
}

// Records at the end of the preview file, with one system call where the system gives the file's
// descriptor: the file is unbuffered, and every read or rewrite of it seeks first, so the position
// QFile keeps of its own is never used. Gives how many bytes went in: all of them unless the disk
// took no more (a full disk, a file closed).
qsizetype scriviDati(QFile& file, QByteArrayView dati) {
#if defined(Q_OS_UNIX)
  const int descrittore = file.handle();
  if (descrittore < 0) return 0;
  const char* p = dati.data();
  qsizetype resto = dati.size();
  while (resto > 0) {
    const ssize_t scritti = ::write(descrittore, p, std::size_t(resto));
    if (scritti < 0 && errno == EINTR) continue;
    if (scritti <= 0) break;
    p += scritti;
    resto -= scritti;
  }
  return dati.size() - resto;
#else
  return std::max<qint64>(file.write(dati.data(), dati.size()), 0);
#endif
}

// The preview's records wait in memory up to this many bytes, while the disk has room for them
// and for this margin besides: a write of each record would cost more than making it.
constexpr qsizetype kBloccoVideo = 64 * 1024;
constexpr qint64 kMargineVideo = 8 * 1024 * 1024;

// The records waiting go into the file: false when the disk did not take them all, which are then
// lost with the run.
bool svuotaVideo(Stato_Dispositivo& s) {
  if (s.Video_In_Attesa.isEmpty()) return true;
  const bool interi =
      s.File_Video && scriviDati(*s.File_Video, s.Video_In_Attesa) == s.Video_In_Attesa.size();
  s.Video_In_Attesa.truncate(0);
  s.Video_Al_Sicuro = false;
  return interi;
}

// The same for a run that goes on: a disk that did not take them ends it.
void svuotaVideoInCorsa(Stato_Dispositivo& s) {
  if (!svuotaVideo(s)) throw platform::text::fileError(platform::codici::DiscoPieno, s.Nome_File_Stampa);
}

// Records at the end of the preview: they wait with those before them while the block has room
// and the disk has room for it (asked at the block's first record), else go into the file after
// them. Gives how many bytes count as written: all of them unless the disk took no more.
qsizetype accodaVideo(Stato_Dispositivo& s, QByteArrayView dati) {
  if (s.Video_In_Attesa.size() + dati.size() > kBloccoVideo) svuotaVideoInCorsa(s);
  if (dati.size() <= kBloccoVideo) {
    if (!s.Video_Al_Sicuro)
      s.Video_Al_Sicuro = Spazio_Per_Blocco(*s.File_Video, s.File_Video->size(), kBloccoVideo, kMargineVideo);
    if (s.Video_Al_Sicuro) {
      if (s.Video_In_Attesa.capacity() < kBloccoVideo) s.Video_In_Attesa.reserve(kBloccoVideo);
      s.Video_In_Attesa.append(dati.data(), dati.size());
      return dati.size();
    }
  }
  return scriviDati(*s.File_Video, dati);
}

// A record, or records, written whole.
bool scriviRecord(Stato_Dispositivo& s, QByteArrayView record) {
  return accodaVideo(s, record) == record.size();
}

// Takes down the preview of a run that has stopped; the device keeps the file as it was.
void chiudiAnteprimaInCorsa(platform::Ambiente& env) {
  Anteprima_In_Corsa& a = anteprima(env);
  FrmVideo* video = a.finestra();
  a = {};
  if (video != nullptr && video->In_Corsa()) env.host().closeForm(*video);
}

// The first page of a long run is complete: its preview opens with it. One that cannot open now
// comes at the close, as every preview.
void apriAnteprimaInCorsa(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  Anteprima_In_Corsa& a = anteprima(env);
  a.provata = true;
  svuotaVideoInCorsa(s);
  QFile& file = *s.File_Video;
  const qint64 scritti = s.Record_Video * s.Lunghezza_Record * Byte_Carattere_Video;
  if (!file.seek(0)) return;
  QByteArray records = file.read(scritti);
  // The next records go after these, as before.
  if (records.size() != scritti || !file.seek(scritti)) {
    file.seek(file.size());
    return;
  }
  FrmVideo* aperta = nullptr;
  std::weak_ptr<const void> presenza;
  try {
    auto video =
        std::make_unique<FrmVideo>(env, FrmVideo::Segue_Corsa{}, s.Nome_File_Stampa, std::move(records),
                                   s.Lunghezza_Record, s.Finestra.Nome_File_Proposto);
    aperta = video.get();
    presenza = aperta->Presenza();
    env.host().showForm(std::move(video));
  } catch (const std::exception&) {
    // The run goes on; its preview comes at the close, whose errors are shown.
    try {
      if (!presenza.expired()) env.host().closeForm(*aperta);
    } catch (const std::exception&) {
      // The close shows the file all the same.
    }
    return;
  }
  if (presenza.expired()) return;
  a.video = aperta;
  a.aperta = presenza;
  platform::long_work::whenOver(env.host(), [&env, aperta, presenza] {
    if (!presenza.expired() && anteprima(env).finestra() == aperta) chiudiAnteprimaInCorsa(env);
  });
  // On screen at once, not at the run's next pause.
  env.host().doEvents();
}

// What a run that stopped midway left open: its failure has already been reported, and the new run
// must neither append to it nor print it.
void scartaAperti(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  chiudiAnteprimaInCorsa(env);
  // The records of the failed run that still wait are not shown anywhere.
  s.Video_In_Attesa.truncate(0);
  s.Video_Al_Sicuro = false;
  if (s.File_Video) {
    s.File_Video->close();
    s.File_Video.reset();
  }
  if (s.File_Testo.isOpen()) {
    try {
      s.File_Testo.close();
    } catch (const Errore&) {
      // The file of a failed run; the new one does not depend on it.
    }
  }
  s.Num_File_Stampa = 0;
  s.Pagine_Stampante.clear();
  if (env.host().printer().documentStarted()) env.host().printer().killDoc();
  s.Girata_Orizzontale = false;
  s.Prima_Pagina_Orizzontale = -1;
}

QString titolo(platform::Ambiente& env) {
  const QString& t = dispositivo(env).Finestra.Titolo;
  return t.isEmpty() ? kAttenzione : t;
}

// A workbook's name: ".xls" or ".xlsx", any case.
bool nomeCartella(const QString& nome) {
  const QString suffisso = QFileInfo(nome.trimmed()).suffix();
  return suffisso.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 ||
         suffisso.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

// The local settings' section of the folders each kind of file was last saved in.
const QString kSezioneCartelleSalvate = QStringLiteral("CARTELLE_SALVATAGGIO");

QString chiaveCartella(Tipo_File_Salvato tipo) {
  switch (tipo) {
    case Tipo_File_Salvato::Pdf: return QStringLiteral("Ultima_Cartella_Pdf");
    case Tipo_File_Salvato::Cartella_Lavoro: return QStringLiteral("Ultima_Cartella_Xlsx");
    case Tipo_File_Salvato::Testo: break;
  }
  return QStringLiteral("Ultima_Cartella_Testo");
}

// A folder the person does not see nor keep files in: the user's cache, where the suite's own
// temporary folder lies.
bool cartellaNascosta(const QString& cartella) {
  const QString pulita = QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
  for (const QString& nascosta : {QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                                  QStandardPaths::writableLocation(QStandardPaths::CacheLocation)}) {
    if (nascosta.isEmpty()) continue;
    const QString base = QDir::cleanPath(QFileInfo(nascosta).absoluteFilePath());
    if (pulita == base || pulita.startsWith(base + QLatin1Char('/'))) return true;
  }
  return false;
}

QString nativaSalvataggio(const QString& cartella) {
  QString nativa = QDir::toNativeSeparators(cartella);
  if (!nativa.endsWith(QDir::separator())) nativa += QDir::separator();
  return nativa;
}

// A printer that cannot take the print, said in its own words under the window's caption, before
// a run or in the middle of one.
void diciStampante(platform::Ambiente& env, const QString& stampante, const QString& motivo) {
  env.host().messageBox(QStringLiteral("La stampante ") + stampante + motivo +
                            QStringLiteral(": la stampa non è stata eseguita.") + shell::ACapo +
                            QStringLiteral("Scegliere la stampante tramite il tasto <Imposta>."),
                        mb::Critical, titolo(env));
}

QString motivoStato(platform::PrinterState stato) {
  switch (stato) {
    case platform::PrinterState::Missing: return QStringLiteral(" non è disponibile");
    case platform::PrinterState::Rejecting: return QStringLiteral(" non accetta stampe");
    default: return QString();
  }
}

// The printer is asked before the first line: one that is gone or refuses prints is said once, and
// the run does not begin.
bool stampantePronta(platform::Ambiente& env) {
  platform::Printer& stampante = env.host().printer();
  const platform::PrinterInfo corrente = stampante.current();
  const QString motivo = motivoStato(stampante.state(corrente));
  if (motivo.isEmpty()) return true;
  diciStampante(env, corrente.deviceName, motivo);
  return false;
}

// The printer's own failure (482 refused, 484 gone), as its calls throw it.
bool erroreStampante(const std::exception& e) {
  const auto* errore = dynamic_cast<const Errore*>(&e);
  return errore != nullptr && (errore->numero() == platform::codici::ErroreStampante ||
                               errore->numero() == platform::codici::StampanteNonDisponibile);
}

// A queue that went away or refuses in the middle of a run: said as before a run, in the words its
// state gives. A queue that looks ready and still did not take the job (a PDF file that cannot be
// written, a job the print system refused) is told in the printer layer's own words.
void diciStampanteInCorsa(platform::Ambiente& env, const std::exception& e) {
  platform::Printer& stampante = env.host().printer();
  const platform::PrinterInfo corrente = stampante.current();
  const auto& errore = dynamic_cast<const Errore&>(e);
  QString motivo;
  try {
    motivo = motivoStato(stampante.state(corrente));
  } catch (const std::exception&) {
    // The state cannot be read either: the error tells.
  }
  if (motivo.isEmpty() && errore.numero() == platform::codici::StampanteNonDisponibile)
    motivo = QStringLiteral(" non è disponibile");
  if (!motivo.isEmpty()) {
    diciStampante(env, corrente.deviceName, motivo);
    return;
  }
  env.host().messageBox(
      errore.descrizione() + shell::ACapo + QStringLiteral("La stampa non è stata eseguita."), mb::Critical,
      titolo(env));
}

int apriStampante(platform::Ambiente& env, int LunghezzaRiga, int& Risposta) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::Printer& stampante = env.host().printer();
  if (!s.Tipo_Carattere_Richiesto.isEmpty()) {
    // A request already in force keeps the kind it set aside.
    if (s.Tipo_Carattere_Salvato.isEmpty()) s.Tipo_Carattere_Salvato = s.Tipo_Carattere;
    s.Tipo_Carattere = s.Tipo_Carattere_Richiesto;
    s.Tipo_Carattere_Richiesto.clear();
  }
  if (!stampantePronta(env)) {
    rimettiCarattere(env);
    return -1;
  }
  stampante.setJobName(Nome_Lavoro_Stampa(s.Finestra));

  QString domanda;
  if (s.Orientamento == QLatin1String("1") && LunghezzaRiga > 132) {
    domanda = QStringLiteral(
        "La Riga di Stampa è superiore a 132 caratteri. Vuoi Stampare su foglio con orientamento orizzontale "
        "?");
  } else if (s.Orientamento == QLatin1String("2") && LunghezzaRiga < 133) {
    domanda = QStringLiteral(
        "La Riga di Stampa entra su un foglio formato A4. Vuoi Stampare su foglio con orientamento verticale "
        "?");
  }
  if (!domanda.isEmpty()) {
    env.host().beep();
    Risposta = env.host().messageBox(domanda, mb::YesNoCancel, kAttenzione);
    if (Risposta == mb::Cancel) {
      rimettiCarattere(env);
      return 0;
    }
    if (Risposta == mb::Yes)
      s.Orientamento = s.Orientamento == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
  }
  const bool orizzontale = s.Orientamento == QLatin1String("2");
  s.Righe_Pagina = orizzontale ? (s.Lunghezza_Pagina_O > 0 ? s.Lunghezza_Pagina_O : 48)
                               : (s.Lunghezza_Pagina > 0 ? s.Lunghezza_Pagina : 66);

  s.Nome_File_Pdf.clear();
  if (stampante.current().isPdf) {
    platform::FileDialogRequest richiesta;
    richiesta.fileName = Nome_Pdf_Proposto(env, s.Finestra.Nome_File_Proposto);
    richiesta.filter = QStringLiteral("Documenti PDF (*.pdf)|*.pdf");
    richiesta.defaultExt = QStringLiteral("PDF");
    const std::optional<QString> scelto = Chiedi_File_Da_Salvare(env, Tipo_File_Salvato::Pdf, richiesta);
    if (!scelto || scelto->isEmpty()) {
      rimettiCarattere(env);
      return -1;
    }
    s.Nome_File_Pdf = *scelto;
    stampante.setOutputFile(s.Nome_File_Pdf);
  }
  try {
    stampante.setOrientation(orizzontale ? platform::Orientation::Landscape
                                         : platform::Orientation::Portrait);
    Imposta_Font_Stampante(env, s.Tipo_Carattere);
  } catch (const Errore& e) {
    erroreInit(env, e);
    rimettiCarattere(env);
    Imposta_Font_Stampante(env, s.Tipo_Carattere);
    return -1;
  }
  s.Riga_Stampante = 0;
  s.Pagine_Stampante.clear();
  return 0;
}

int apriVideo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  QString cartella = cartellaTemp(env);
  if (cartella.isEmpty()) {
    // A new installation previews at once, in a folder of the suite's own.
    const QString predefinita = Cartella_Temp_Predefinita();
    if (!QDir().mkpath(predefinita)) {
      env.host().messageBox(kMessaggioTemp);
      return -1;
    }
    shell::Scrive_Ini(env, shell::Sezione_Ambiente, kPathFileTemp, predefinita,
                      shell::File_Ini_Condiviso(env));
    cartella = predefinita;
  }
  s.Cartella_Temp = nativaConSeparatore(env, cartella);
  // A folder that has gone is made again once before it is reported.
  if (!QFileInfo(s.Cartella_Temp).isDir()) QDir().mkpath(s.Cartella_Temp);
  const QString percorso = s.Cartella_Temp + Nome_File_Video;
  // Unbuffered: the device keeps its records waiting itself (accodaVideo), and writes them before
  // the file is read back, when a wider line widens the records written before it.
  auto file = std::make_unique<QFile>(percorso);
  if (!file->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
    const Errore e = platform::text::openFailure(percorso, true);
    if (e.numero() == platform::codici::PercorsoNonTrovato) {
      env.host().messageBox(kMessaggioTemp);
    } else {
      erroreInit(env, e);
    }
    return -1;
  }
  s.File_Video = std::move(file);
  s.Num_File_Stampa = 1;
  s.Nome_File_Stampa = percorso;
  s.Record_Video = 0;
  s.Lunghezza_Record = Lunghezza_Record_Video;
  return 0;
}

// Whether the preview of a long run may still open among the next `quanti` records: it opens when
// its first page is complete, so those are written one at a time up to that point.
bool anteprimaTraRecord(platform::Ambiente& env, qint64 quanti) {
  const Stato_Dispositivo& s = dispositivo(env);
  return !anteprima(env).provata && s.Record_Video < Righe_Pagina_Video &&
         s.Record_Video + quanti >= Righe_Pagina_Video;
}

// The records written so far take the new length, each filled with blanks.
void allargaVideo(platform::Ambiente& env, int lunghezza) {
  Stato_Dispositivo& s = dispositivo(env);
  svuotaVideoInCorsa(s);
  QFile& file = *s.File_Video;
  const qsizetype vecchia = qsizetype(s.Lunghezza_Record) * Byte_Carattere_Video;
  if (!file.seek(0))
    throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, s.Nome_File_Stampa);
  const QByteArray scritti = file.read(s.Record_Video * vecchia);
  if (scritti.size() != s.Record_Video * vecchia)
    throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, s.Nome_File_Stampa);
  QByteArray allargati;
  allargati.reserve(s.Record_Video * lunghezza * Byte_Carattere_Video);
  QByteArray blanchi;
  Codifica_Record_Video(blanchi, QString(), lunghezza - s.Lunghezza_Record);
  for (qint64 i = 0; i < s.Record_Video; ++i) allargati += scritti.mid(i * vecchia, vecchia) + blanchi;
  if (!file.seek(0) || file.write(allargati) != allargati.size())
    throw platform::text::fileError(platform::codici::DiscoPieno, s.Nome_File_Stampa);
  s.Lunghezza_Record = lunghezza;
  if (FrmVideo* video = anteprima(env).finestra()) video->Riprendi_Records(allargati, lunghezza);
}

int apriFile(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::FileDialogRequest richiesta;
  richiesta.fileName = s.Finestra.Nome_File_Proposto;
  if (!s.Finestra.Solo_Testo && richiesta.fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
    richiesta.fileName = richiesta.fileName.chopped(4) + QStringLiteral(".xlsx");
  richiesta.defaultExt = QStringLiteral("TXT");
  const bool cartellaLavoro =
      !s.Finestra.Solo_Testo && (eTab(s.Separatore) || nomeCartella(richiesta.fileName));
  const std::optional<QString> scelto = Chiedi_File_Da_Salvare(
      env, cartellaLavoro ? Tipo_File_Salvato::Cartella_Lavoro : Tipo_File_Salvato::Testo, richiesta);
  if (!scelto || scelto->isEmpty()) return -1;

  // A TAB report becomes at the close a workbook of the chosen name, from a text file of that name
  // with ".txt"; the workbook itself is replaced only then. Nor is text of another separator
  // written under a workbook's name.
  // A form proposes a workbook's name only for a TAB report.
  QString testo = *scelto;
  const QString suffisso = QFileInfo(testo).suffix();
  const QString base = suffisso.isEmpty() ? testo : testo.chopped(suffisso.size() + 1);
  if (s.Finestra.Solo_Testo) {
    if (nomeCartella(testo)) testo = base + QStringLiteral(".txt");
  } else if (eTab(s.Separatore) || nomeCartella(s.Finestra.Nome_File_Proposto) || nomeCartella(testo)) {
    testo = base + QStringLiteral(".txt");
  }
  try {
    s.File_Testo.open(testo, platform::text::TextFileWriter::Mode::Create);
  } catch (const Errore& e) {
    erroreInit(env, e);
    return -1;
  }
  s.Num_File_Stampa = 1;
  s.Nome_File_Stampa = testo;
  s.Nome_File_Xlsx = base + QStringLiteral(".xlsx");
  return 0;
}

// The font of a line: the run's own (fitted to the widest line) with what the line asks over it.
void applicaCarattere(platform::Printer& stampante, const QString& famiglia, double punti, bool grassetto,
                      const Carattere_Riga& c) {
  stampante.setFont(famiglia, c.Punti > 0 ? c.Punti : punti, c.Grassetto.value_or(grassetto));
  if (c.Corsivo || c.Sottolineato || c.Barrato) stampante.setFontStyle(c.Corsivo, c.Sottolineato, c.Barrato);
}

// The pages written so far go to the printer in a font that fits their widest line, and the job
// ends. False when the person stopped a job too wide for the sheet; errors go to the caller, the
// job dropped.
bool stampaLavoro(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::Printer& stampante = env.host().printer();
  const QList<QList<Riga_Stampante_Run>> pagine = std::exchange(s.Pagine_Stampante, {});
  s.Riga_Stampante = 0;
  if (!stampante.documentStarted()) return true;
  const platform::PrinterInfo lavoro = stampante.current();

  int larghezza = 0;
  for (const auto& pagina : pagine)
    for (const Riga_Stampante_Run& r : pagina)
      larghezza = std::max(larghezza, Larghezza_Riga(r.Colonna, r.Testo));
  try {
    if (!Adatta_Carattere_Stampante(env, larghezza, titolo(env))) {
      stampante.killDoc();
      return false;
    }
    const double colonna = stampante.textWidth(QStringLiteral(" "));
    const QString famiglia = stampante.fontFamily();
    const double punti = stampante.fontSize();
    const bool grassetto = stampante.fontBold();
    Carattere_Riga inUso;
    const int girata = std::exchange(s.Prima_Pagina_Orizzontale, -1);
    for (qsizetype p = 0; p < pagine.size(); ++p) {
      if (p > 0 && p == girata) {
        stampante.newPageOriented(platform::Orientation::Landscape);
      } else if (p > 0) {
        stampante.newPage();
      }
      // Six lines to the inch from the top of the printable area.
      for (const Riga_Stampante_Run& r : pagine.at(p)) {
        if (!(r.Carattere == inUso)) {
          applicaCarattere(stampante, famiglia, punti, grassetto, r.Carattere);
          inUso = r.Carattere;
        }
        stampante.textAt((r.Colonna - 1) * colonna, r.Riga / 6.0, r.Testo);
      }
    }
    stampante.endDoc();
    // The run's next job goes on in landscape.
    if (s.Girata_Orizzontale) stampante.setOrientation(platform::Orientation::Landscape);
  } catch (...) {
    if (stampante.documentStarted()) stampante.killDoc();
    s.Stampa_Fallita = true;
    throw;
  }
  // Taken, but it waits until the queue goes on.
  if (stampante.state(lavoro) == platform::PrinterState::Paused) s.Stampante_In_Pausa = lavoro.deviceName;
  return true;
}

// A run that turned its pages to landscape gives the printer back the orientation of its settings.
void ripristinaOrientamento(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  s.Prima_Pagina_Orizzontale = -1;
  if (!std::exchange(s.Girata_Orizzontale, false)) return;
  env.host().printer().setOrientation(s.Orientamento == QLatin1String("2") ? platform::Orientation::Landscape
                                                                           : platform::Orientation::Portrait);
}

bool chiudiStampante(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::Printer& stampante = env.host().printer();
  if (s.Stampa_Fallita) {
    // Already reported: what is left of the run is not printed.
    s.Pagine_Stampante.clear();
    s.Riga_Stampante = 0;
    if (stampante.documentStarted()) stampante.killDoc();
    Imposta_Font_Stampante(env, s.Tipo_Carattere);
    ripristinaOrientamento(env);
    return false;
  }
  if (!stampante.documentStarted()) {
    s.Pagine_Stampante.clear();
    s.Riga_Stampante = 0;
    ripristinaOrientamento(env);
    return true;
  }
  bool completa = false;
  try {
    completa = stampaLavoro(env);
  } catch (const std::exception& e) {
    if (erroreStampante(e))
      diciStampanteInCorsa(env, e);
    else
      shell::Mostra_Errore_Sub(env, kChiudi, e);
  }
  // The kind's own size for whatever is printed next.
  Imposta_Font_Stampante(env, s.Tipo_Carattere);
  ripristinaOrientamento(env);
  if (completa && !s.Nome_File_Pdf.isEmpty()) Apri_File_Salvato(env, s.Nome_File_Pdf, titolo(env));
  return completa;
}

bool chiudiVideo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  if (!s.File_Video) return true;
  const QString percorso = s.Nome_File_Stampa;
  const bool interi = svuotaVideo(s);
  s.File_Video->close();
  s.File_Video.reset();
  s.Num_File_Stampa = 0;
  FrmVideo* inCorsa = std::exchange(anteprima(env), {}).finestra();
  if (!interi) {
    // The last records are not in the file: none of it is shown.
    if (inCorsa != nullptr && inCorsa->In_Corsa()) env.host().closeForm(*inCorsa);
    shell::Mostra_Errore_Sub(env, kChiudi, platform::text::fileError(platform::codici::DiscoPieno, percorso));
    return false;
  }
  if (inCorsa != nullptr && inCorsa->In_Corsa()) {
    try {
      inCorsa->Fine_Corsa(s.Lunghezza_Record);
    } catch (const std::exception& e) {
      // The file cannot be read back: nothing of it is shown, as at any close.
      env.host().closeForm(*inCorsa);
      shell::Mostra_Errore_Sub(env, kChiudi, e);
      return false;
    }
    return true;
  }
  if (QFileInfo(percorso).size() <= 0) {
    QFile::remove(percorso);
    return true;
  }
  try {
    env.host().showForm(
        std::make_unique<FrmVideo>(env, percorso, s.Lunghezza_Record, s.Finestra.Nome_File_Proposto));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, kChiudi, e);
    return false;
  }
  return true;
}

bool chiudiFile(platform::Ambiente& env, const QString& separatore) {
  Stato_Dispositivo& s = dispositivo(env);
  if (!s.File_Testo.isOpen()) return true;
  s.Num_File_Stampa = 0;
  const QStringList righe = std::exchange(s.Righe_Cartella, {});
  try {
    s.File_Testo.close();
    if (eTab(separatore) && !s.Finestra.Solo_Testo) {
      Scrive_Cartella_Da_Righe(righe, s.Tipi_Colonne, s.Nome_File_Xlsx);
      if (!QFile::remove(s.Nome_File_Stampa))
        throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, s.Nome_File_Stampa);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, kChiudi, e);
    return false;
  }
  return true;
}

}  // namespace

Stato_Dispositivo& dispositivo(platform::Ambiente& env) {
  return env.stato<Stato_Dispositivo>();
}

int Init_Dispositivo(platform::Ambiente& env, int LunghezzaRiga, int& Risposta,
                     const Stampa_Finestra& Finestra) {
  Stato_Dispositivo& s = dispositivo(env);
  Risposta = 0;
  s.Finestra = Finestra;
  s.Righe_Pagina = Righe_Pagina_Video;
  s.Larghezza_Stampa = s.Tipo_Carattere_Richiesto == QLatin1String("n") ? 80 : std::max(132, LunghezzaRiga);
  s.Ultima_Riga.clear();
  s.Carattere_Righe = {};
  s.Stampa_Fallita = false;
  s.Stampante_In_Pausa.clear();
  s.Righe_Cartella.clear();
  s.Tipi_Colonne.clear();
  scartaAperti(env);
  switch (s.Tipo_Dispositivo) {
    case Dispositivo_Stampante: return apriStampante(env, LunghezzaRiga, Risposta);
    case Dispositivo_Video: return apriVideo(env);
    case Dispositivo_File: return apriFile(env);
    default: return 0;
  }
}

void Scrive_Riga_Dispositivo(platform::Ambiente& env, int& Colonna, const QString& Separatore,
                             const QString& Riga) {
  if (Colonna <= 0) Colonna = 1;
  Stato_Dispositivo& s = dispositivo(env);
  s.Ultima_Riga = Riga;
  switch (s.Tipo_Dispositivo) {
    case Dispositivo_Stampante: {
      // Pages break only where the report starts one, or, when the run asks for it, where the sheet
      // ends.
      if (s.Stampa_Fallita) return;
      platform::Printer& stampante = env.host().printer();
      if (!stampante.documentStarted()) {
        try {
          stampante.startDoc();
        } catch (const std::exception& e) {
          // The run's other lines are not printed, nor reported each.
          s.Stampa_Fallita = true;
          s.Pagine_Stampante.clear();
          s.Riga_Stampante = 0;
          if (!erroreStampante(e)) throw;
          // Nothing more can print: said once here, and the run ends, asking nothing more.
          diciStampanteInCorsa(env, e);
          throw platform::Corsa_Finita{};
        }
      }
      if (s.Finestra.Continua_Su_Nuova_Pagina && s.Riga_Stampante >= Righe_Stampabili(stampante))
        Nuova_Pagina_Dispositivo(env);
      if (s.Pagine_Stampante.isEmpty()) s.Pagine_Stampante.append(QList<Riga_Stampante_Run>());
      s.Pagine_Stampante.last().append(
          Riga_Stampante_Run{Colonna, s.Riga_Stampante, Riga, s.Carattere_Righe});
      ++s.Riga_Stampante;
      break;
    }
    case Dispositivo_Video: {
      if (!s.File_Video)
        throw platform::text::fileError(platform::codici::NomeFileErrato, s.Nome_File_Stampa);
      const int larghezza = Larghezza_Riga(1, Riga);
      if (larghezza > s.Lunghezza_Record) allargaVideo(env, larghezza);
      QByteArray& record = s.Record_In_Scrittura;
      Codifica_Record_Video(record, Riga, s.Lunghezza_Record);
      if (!scriviRecord(s, record))
        throw platform::text::fileError(platform::codici::DiscoPieno, s.Nome_File_Stampa);
      ++s.Record_Video;
      Anteprima_In_Corsa& a = anteprima(env);
      if (FrmVideo* video = a.finestra()) {
        video->Accoda_Record(record);
      } else if (!a.provata && s.Record_Video == Righe_Pagina_Video &&
                 platform::long_work::underWay(env.host())) {
        apriAnteprimaInCorsa(env);
      }
      break;
    }
    case Dispositivo_File:
      if (eTab(Separatore) && !s.Finestra.Solo_Testo &&
          (Riga.startsWith(QLatin1Char('=')) || Riga.startsWith(QLatin1Char('-'))))
        return;
      s.File_Testo.writeLine(Riga);
      if (eTab(Separatore) && !s.Finestra.Solo_Testo) s.Righe_Cartella.append(Riga);
      break;
    default: break;
  }
}

void Scrive_Riga_Dispositivo(platform::Ambiente& env, const QString& Separatore, const QString& Riga) {
  int colonna = 1;
  Scrive_Riga_Dispositivo(env, colonna, Separatore, Riga);
}

void Scrive_Righe_Dispositivo(platform::Ambiente& env, const QString& Separatore, const QStringList& Righe) {
  Stato_Dispositivo& s = dispositivo(env);
  if (Righe.isEmpty()) return;
  if (s.Tipo_Dispositivo != Dispositivo_Video || !s.File_Video || Righe.size() == 1 ||
      anteprimaTraRecord(env, Righe.size())) {
    for (const QString& riga : Righe) Scrive_Riga_Dispositivo(env, Separatore, riga);
    return;
  }
  int larghezza = 0;
  for (const QString& riga : Righe) larghezza = std::max(larghezza, Larghezza_Riga(1, riga));
  if (larghezza > s.Lunghezza_Record) allargaVideo(env, larghezza);
  const qsizetype byteRecord = qsizetype(s.Lunghezza_Record) * Byte_Carattere_Video;
  QByteArray& record = s.Record_In_Scrittura;
  QByteArray records;
  records.reserve(byteRecord * Righe.size());
  for (const QString& riga : Righe) {
    Codifica_Record_Video(record, riga, s.Lunghezza_Record);
    records.append(record);
  }
  // The records the disk took whole count as written, as when they go one at a time.
  const qsizetype interi = accodaVideo(s, records) / byteRecord;
  s.Record_Video += interi;
  s.Ultima_Riga = Righe.at(std::min(interi, Righe.size() - 1));
  if (FrmVideo* video = anteprima(env).finestra(); video != nullptr && interi > 0)
    video->Accoda_Record(QByteArrayView(records).first(interi * byteRecord));
  if (interi < Righe.size())
    throw platform::text::fileError(platform::codici::DiscoPieno, s.Nome_File_Stampa);
}

void Colonne_Dispositivo(platform::Ambiente& env, const QList<Tipo_Colonna>& Tipi) {
  dispositivo(env).Tipi_Colonne = Tipi;
}

void Nuova_Pagina_Dispositivo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  switch (s.Tipo_Dispositivo) {
    case Dispositivo_Stampante:
      if (s.Riga_Stampante > 0) {
        s.Pagine_Stampante.append(QList<Riga_Stampante_Run>());
        s.Riga_Stampante = 0;
      }
      break;
    case Dispositivo_Video: {
      const qint64 vuote = (Righe_Pagina_Video - s.Record_Video % Righe_Pagina_Video) % Righe_Pagina_Video;
      if (vuote == 0) break;
      if (!s.File_Video || anteprimaTraRecord(env, vuote)) {
        // Where the preview of the run may open at the page's end: record by record.
        int colonna = 1;
        for (qint64 i = 0; i < vuote; ++i) Scrive_Riga_Dispositivo(env, colonna, QString(), QString());
        break;
      }
      // The rest of the page in blank records, written with one system call.
      s.Ultima_Riga.clear();
      QByteArray vuoto;
      Codifica_Record_Video(vuoto, QString(), s.Lunghezza_Record);
      QByteArray pagina;
      pagina.reserve(vuoto.size() * vuote);
      for (qint64 i = 0; i < vuote; ++i) pagina.append(vuoto);
      if (!scriviRecord(s, pagina))
        throw platform::text::fileError(platform::codici::DiscoPieno, s.Nome_File_Stampa);
      s.Record_Video += vuote;
      if (FrmVideo* video = anteprima(env).finestra()) video->Accoda_Record(pagina);
      break;
    }
    default: break;
  }
}

void Gira_Orizzontale_Dispositivo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  if (s.Tipo_Dispositivo != Dispositivo_Stampante) return;
  s.Righe_Pagina = s.Lunghezza_Pagina_O > 0 ? s.Lunghezza_Pagina_O : 48;
  s.Girata_Orizzontale = true;
  platform::Printer& stampante = env.host().printer();
  // The next page is the one after the lines written, or the empty one the report has begun.
  const qsizetype prossima = s.Riga_Stampante > 0 ? s.Pagine_Stampante.size()
                                                  : std::max<qsizetype>(s.Pagine_Stampante.size() - 1, 0);
  if (!stampante.documentStarted() || prossima == 0) {
    // Nothing printed yet: the whole document is landscape.
    s.Prima_Pagina_Orizzontale = -1;
    stampante.setOrientation(platform::Orientation::Landscape);
    return;
  }
  if (s.Prima_Pagina_Orizzontale < 0) s.Prima_Pagina_Orizzontale = int(prossima);
}

bool Fine_Lavoro_Dispositivo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  if (s.Tipo_Dispositivo != Dispositivo_Stampante) return true;
  if (s.Stampa_Fallita) {
    s.Pagine_Stampante.clear();
    s.Riga_Stampante = 0;
    return false;
  }
  if (!s.Nome_File_Pdf.isEmpty()) {
    // One file, one job: what follows goes on the next page of the same PDF.
    Nuova_Pagina_Dispositivo(env);
    return true;
  }
  bool inviato = false;
  try {
    inviato = stampaLavoro(env);
  } catch (const std::exception& e) {
    Imposta_Font_Stampante(env, s.Tipo_Carattere);
    if (!erroreStampante(e)) throw;
    // The job was not taken, and the next ones would not be: said once, and the run ends.
    diciStampanteInCorsa(env, e);
    throw platform::Corsa_Finita{};
  }
  // The next job is fitted to its own lines, from the kind's own size.
  Imposta_Font_Stampante(env, s.Tipo_Carattere);
  return inviato;
}

bool Chiudi_Disp_Stampa(platform::Ambiente& env, const QString& Separatore) {
  Stato_Dispositivo& s = dispositivo(env);
  bool completa = true;
  switch (s.Tipo_Dispositivo) {
    case Dispositivo_Stampante: completa = chiudiStampante(env); break;
    case Dispositivo_Video: completa = chiudiVideo(env); break;
    case Dispositivo_File: completa = chiudiFile(env, Separatore); break;
    default: break;
  }
  s.Finestra = {};
  return completa;
}

QString Testo_Fine_Elaborazione(platform::Ambiente& env) {
  const QString fine = QStringLiteral("Elaborazione terminata");
  const QString& pausa = dispositivo(env).Stampante_In_Pausa;
  if (pausa.isEmpty()) return fine;
  return fine + shell::ACapo + QStringLiteral("La stampante ") + pausa +
         QStringLiteral(
             " è in pausa: la stampa resta in coda e sarà eseguita quando la stampante riprenderà.");
}

QString Nome_Lavoro_Stampa(const Stampa_Finestra& Finestra) {
  QString tipo = QFileInfo(Finestra.Nome_File_Proposto.trimmed()).completeBaseName();
  // "Stampa_Dipendenti_20240131": the kind without the date.
  static const QRegularExpression data(QStringLiteral("_\\d{8}$"));
  tipo.remove(data);
  tipo.replace(QLatin1Char('_'), QLatin1Char(' '));
  tipo = tipo.simplified();
  const QString finestra = Finestra.Titolo.simplified();
  if (finestra.isEmpty()) return tipo.isEmpty() ? QStringLiteral("Brondal Report") : tipo;
  if (tipo.isEmpty() || finestra.contains(tipo, Qt::CaseInsensitive)) return finestra;
  return finestra + QStringLiteral(" - ") + tipo;
}

void Ripristina_Carattere(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  if (s.Tipo_Carattere_Salvato.isEmpty()) return;
  s.Tipo_Carattere = s.Tipo_Carattere_Salvato;
  s.Tipo_Carattere_Salvato.clear();
  Imposta_Font_Stampante(env, s.Tipo_Carattere);
}

void Imposta_Font_Stampante(platform::Ambiente& env, const QString& Tipo) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::Printer& stampante = env.host().printer();
  if (Tipo == QLatin1String("c")) {
    stampante.setFont(s.Font_Compresso, 7, s.Grassetto);
  } else if (Tipo == QLatin1String("n")) {
    stampante.setFont(s.Font_Normale, 12, s.Grassetto);
  } else {
    stampante.setFont(stampante.fontFamily(), stampante.fontSize(), stampante.fontBold());
  }
}

int Chiede_80_Colonne(platform::Ambiente& env, int Lunghezza) {
  Stato_Dispositivo& s = dispositivo(env);
  if (s.Tipo_Dispositivo == Dispositivo_Stampante && Lunghezza <= 80) {
    const int risposta =
        env.host().messageBox(QStringLiteral("La Riga di Stampa è di ") + shell::Str(long(Lunghezza)) +
                                  QStringLiteral(" caratteri ") +
                                  QStringLiteral(". Vuoi stampare con carattere normale su 80 colonne ?"),
                              mb::YesNo, kAttenzione);
    if (risposta == mb::Yes) {
      s.Tipo_Carattere_Richiesto = QStringLiteral("n");
      return 80;
    }
    s.Tipo_Carattere_Richiesto.clear();
    return 132;
  }
  return Lunghezza < 132 ? 132 : Lunghezza;
}

bool Adatta_Carattere_Stampante(platform::Ambiente& env, int Larghezza, const QString& Titolo) {
  platform::Printer& stampante = env.host().printer();
  const double disponibile = stampante.pageWidth();
  const QString famiglia = stampante.fontFamily();
  const bool grassetto = stampante.fontBold();
  const auto larga = [&](int caratteri) { return stampante.textWidth(QString(caratteri, QLatin1Char('0'))); };
  if (Larghezza <= 0 || larga(Larghezza) <= disponibile) return true;

  // The advance grows with the size: the proportional size first, then down in sixteenths of a
  // point (whole dots of the printer) until the line fits.
  const double passo = 1.0 / 16;
  double punti = std::floor(stampante.fontSize() * disponibile / larga(Larghezza) / passo) * passo;
  punti = std::max(punti, Punti_Minimi_Stampante);
  stampante.setFont(famiglia, punti, grassetto);
  while (punti > Punti_Minimi_Stampante && larga(Larghezza) > disponibile) {
    punti = std::max(punti - passo, Punti_Minimi_Stampante);
    stampante.setFont(famiglia, punti, grassetto);
  }
  if (larga(Larghezza) <= disponibile) return true;

  int entrano = int(disponibile / larga(1));
  while (entrano > 0 && larga(entrano) > disponibile) --entrano;
  const int esclusi = Larghezza - entrano;
  const int risposta = env.host().messageBox(
      QStringLiteral("Le righe più lunghe della stampa sono di") + shell::Str(Larghezza) +
          QStringLiteral(" caratteri: anche con il carattere più piccolo sul foglio ne entrano") +
          shell::Str(entrano) + QLatin1Char('.') + shell::ACapo + QStringLiteral("Gli ultimi") +
          shell::Str(esclusi) + QStringLiteral(" caratteri di quelle righe non verranno stampati.") +
          shell::ACapo + shell::ACapo + QStringLiteral("Vuoi proseguire con la stampa ?"),
      mb::YesNo | mb::Information, Titolo);
  return risposta == mb::Yes;
}

int Larghezza_Riga(int Colonna, const QString& Riga) {
  // Asked of every line a run writes: its characters read in place.
  qsizetype fine = Riga.size();
  const auto* c = reinterpret_cast<const char16_t*>(Riga.constData());
  while (fine > 0 && c[fine - 1] == u' ') --fine;
  return fine == 0 ? 0 : std::max(Colonna, 1) - 1 + int(fine);
}

int Righe_Stampabili(const platform::Printer& stampante) {
  // A line takes a sixth of an inch from its top; a hair of tolerance for the page's rounding.
  return std::max(1, int(std::floor(stampante.pageHeight() * 6 + 1e-6)));
}

QString Nome_Pdf_Proposto(platform::Ambiente& env, const QString& NomeProposto) {
  QString nome = QFileInfo(NomeProposto.trimmed()).fileName();
  const qsizetype punto = nome.lastIndexOf(QLatin1Char('.'));
  if (punto > 0) nome.truncate(punto);
  if (nome.isEmpty()) nome = QStringLiteral("Stampa_") + env.oggi().toString(QStringLiteral("yyyyMMdd"));
  return nome + QStringLiteral(".pdf");
}

void Apri_File_Salvato(platform::Ambiente& env, const QString& Percorso, const QString& Titolo) {
  if (env.host().openDocument(Percorso)) return;
  env.host().messageBox(
      QStringLiteral("Il file è stato salvato in:") + shell::ACapo + QDir::toNativeSeparators(Percorso) +
          shell::ACapo + shell::ACapo +
          QStringLiteral("Non è stato possibile aprirlo con un programma di questo computer: "
                         "lo si può aprire dalla cartella indicata."),
      mb::Information, Titolo.isEmpty() ? kAttenzione : Titolo);
}

QString Cartella_Temp_Predefinita() {
  QString cartella = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cartella.isEmpty()) cartella = QDir::tempPath();
  return QDir(cartella).filePath(QStringLiteral("BrondalReport/temp")) + QLatin1Char('/');
}

QString Cartella_Documenti(const platform::Ambiente& env) {
  QString cartella = env.cartelle().documentsDir;
  if (cartella.isEmpty()) cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A fresh home may not have it yet: it is made, as the desktop would.
  if (cartella.isEmpty() || !(QFileInfo(cartella).isDir() || QDir().mkpath(cartella)))
    cartella = QDir::homePath();
  return nativaSalvataggio(cartella);
}

QString Cartella_Proposta(platform::Ambiente& env, Tipo_File_Salvato Tipo) {
  const QString ultima =
      shell::Leggi_Ini(chiaveCartella(Tipo), QString(), kSezioneCartelleSalvate, shell::File_Ini_Locale(env));
  if (!ultima.isEmpty() && QFileInfo(ultima).isDir() && !cartellaNascosta(ultima))
    return nativaSalvataggio(ultima);
  return Cartella_Documenti(env);
}

std::optional<QString> Chiedi_File_Da_Salvare(platform::Ambiente& env, Tipo_File_Salvato Tipo,
                                              platform::FileDialogRequest Richiesta) {
  Richiesta.initialDir = Cartella_Proposta(env, Tipo);
  std::optional<QString> scelto = env.host().saveFileName(Richiesta);
  if (!scelto || scelto->isEmpty()) return scelto;
  const QString cartella = QDir::toNativeSeparators(QFileInfo(*scelto).absolutePath());
  const QString file = shell::File_Ini_Locale(env);
  if (!cartellaNascosta(cartella) &&
      shell::Leggi_Ini(chiaveCartella(Tipo), QString(), kSezioneCartelleSalvate, file) != cartella)
    shell::Scrive_Ini(env, kSezioneCartelleSalvate, chiaveCartella(Tipo), cartella, file);
  return scelto;
}

QString Nome_File_Stampa_Data(const QString& Base, const QDate& Data, const QString& Separatore) {
  return Base + QLatin1Char('_') + Data.toString(QStringLiteral("yyyyMMdd")) +
         (eTab(Separatore) ? QStringLiteral(".xls") : QStringLiteral(".txt"));
}

void Codifica_Record_Video(QByteArray& out, QStringView Testo, qsizetype Larghezza) {
  if (Larghezza <= 0) {
    out.clear();
    return;
  }
  out.resize(Larghezza * Byte_Carattere_Video);
  auto* p = reinterpret_cast<char16_t*>(out.data());
  qsizetype n = std::min(Testo.size(), Larghezza);
  if (n > 0 && n < Testo.size() && Testo.at(n - 1).isHighSurrogate()) --n;
  // An empty text may have no characters at all to copy from.
  if (n > 0) std::memcpy(p, Testo.utf16(), std::size_t(n) * sizeof(char16_t));
  std::fill(p + n, p + Larghezza, u' ');
}

QString Decodifica_Video(QByteArrayView Record) {
  return QString(reinterpret_cast<const QChar*>(Record.data()), Record.size() / Byte_Carattere_Video);
}

void Scrive_Video_In_Attesa(platform::Ambiente& env) {
  svuotaVideoInCorsa(dispositivo(env));
}

QString Percorso_File_Video(platform::Ambiente& env) {
  return dispositivo(env).Cartella_Temp + Nome_File_Video;
}

QString Carattere_Separatore(int codice) {
  return platform::text::fromWindows1252(QByteArray(1, char(codice)));
}

}  // namespace output
