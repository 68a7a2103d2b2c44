#include "output/dispositivo.h"

#include "output/conversione_xlsx.h"
#include "output/frm_video.h"
#include "output/frmlstamp.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/printer/printer.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace output {

using platform::Errore;
namespace mb = platform::mb;

namespace {

const QString kAmbiente = QStringLiteral("AMBIENTE");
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
  return shell::Leggi_Ini(kPathFileTemp, QString(), kAmbiente, shell::File_Ini_Condiviso(env)).trimmed();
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

// What a run that stopped midway left open: its failure has already been reported, and the new run
// must neither append to it nor print it.
void scartaAperti(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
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
  if (env.host().printer().documentStarted()) env.host().printer().killDoc();
}

// The PDF takes the report's name ("Stampa_Dipendenti_20240131.pdf").
QString nomePdfProposto(platform::Ambiente& env) {
  QString nome = QFileInfo(dispositivo(env).Nome_File_Proposto.trimmed()).fileName();
  const qsizetype punto = nome.lastIndexOf(QLatin1Char('.'));
  if (punto > 0) nome.truncate(punto);
  if (nome.isEmpty()) nome = QStringLiteral("Stampa_") + env.oggi().toString(QStringLiteral("yyyyMMdd"));
  return nome + QStringLiteral(".pdf");
}

// A workbook's name: ".xls" or ".xlsx", any case.
bool nomeCartella(const QString& nome) {
  const QString suffisso = QFileInfo(nome.trimmed()).suffix();
  return suffisso.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 ||
         suffisso.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

QString cartellaDialogo(platform::Ambiente& env) {
  const QString temp = cartellaTemp(env);
  return temp.isEmpty() ? QString() : env.percorsi().toNative(temp);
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
    richiesta.initialDir = cartellaDialogo(env);
    if (richiesta.initialDir.isEmpty()) richiesta.initialDir = env.cartelle().userDataDir;
    richiesta.fileName = nomePdfProposto(env);
    richiesta.filter = QStringLiteral("Documenti PDF (*.pdf)|*.pdf");
    richiesta.defaultExt = QStringLiteral("PDF");
    const std::optional<QString> scelto = env.host().saveFileName(richiesta);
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
  return 0;
}

int apriVideo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  QString cartella = cartellaTemp(env);
  if (cartella.isEmpty()) {
    Frmlstamp dialogo(env);
    env.host().showModal(dialogo);
    cartella = cartellaTemp(env);
  }
  if (cartella.isEmpty()) {
    env.host().messageBox(kMessaggioTemp);
    return -1;
  }
  s.Cartella_Temp = nativaConSeparatore(env, cartella);
  // A folder that has gone is made again once before it is reported.
  if (!QFileInfo(s.Cartella_Temp).isDir()) QDir().mkpath(s.Cartella_Temp);
  const QString percorso = s.Cartella_Temp + Nome_File_Video;
  // Unbuffered: each record is in the file as soon as it is written.
  auto file = std::make_unique<QFile>(percorso);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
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
  return 0;
}

int apriFile(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::FileDialogRequest richiesta;
  richiesta.initialDir = cartellaDialogo(env);
  richiesta.fileName = s.Nome_File_Proposto;
  if (richiesta.fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
    richiesta.fileName = richiesta.fileName.chopped(4) + QStringLiteral(".xlsx");
  richiesta.defaultExt = QStringLiteral("TXT");
  const std::optional<QString> scelto = env.host().saveFileName(richiesta);
  if (!scelto || scelto->isEmpty()) return -1;

  // A TAB report becomes at the close a workbook of the chosen name, from a text file of that name
  // with ".txt"; the workbook itself is replaced only then. Nor is text of another separator
  // written under a workbook's name.
  // A form proposes a workbook's name only for a TAB report.
  QString testo = *scelto;
  const QString suffisso = QFileInfo(testo).suffix();
  const QString base = suffisso.isEmpty() ? testo : testo.chopped(suffisso.size() + 1);
  if (eTab(s.Separatore) || nomeCartella(s.Nome_File_Proposto) || nomeCartella(testo))
    testo = base + QStringLiteral(".txt");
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

void chiudiStampante(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::Printer& stampante = env.host().printer();
  const bool stampato = stampante.documentStarted();
  s.Riga_Stampante = 0;
  try {
    stampante.endDoc();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, kChiudi, e);
    return;
  }
  if (!stampato || s.Nome_File_Pdf.isEmpty()) return;
  QString motivo;
  if (!env.host().openDocument(s.Nome_File_Pdf, &motivo)) {
    QString descrizione =
        QStringLiteral("Impossibile aprire il file ") + QDir::toNativeSeparators(s.Nome_File_Pdf);
    if (!motivo.isEmpty()) descrizione += QStringLiteral(": ") + motivo;
    shell::Mostra_Errore_Sub(env, kChiudi, Errore(platform::codici::ErroreAccessoPercorso, descrizione));
  }
}

void chiudiVideo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  if (!s.File_Video) return;
  const QString percorso = s.Nome_File_Stampa;
  s.File_Video->close();
  s.File_Video.reset();
  s.Num_File_Stampa = 0;
  if (QFileInfo(percorso).size() <= 0) {
    QFile::remove(percorso);
    return;
  }
  try {
    env.host().showForm(std::make_unique<FrmVideo>(env, percorso));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, kChiudi, e);
  }
}

void chiudiFile(platform::Ambiente& env, const QString& separatore) {
  Stato_Dispositivo& s = dispositivo(env);
  if (!s.File_Testo.isOpen()) return;
  s.Num_File_Stampa = 0;
  try {
    s.File_Testo.close();
    if (eTab(separatore)) Converti_Tab_In_Xlsx(s.Nome_File_Stampa, s.Nome_File_Xlsx);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, kChiudi, e);
  }
}

}  // namespace

Stato_Dispositivo& dispositivo(platform::Ambiente& env) {
  return env.stato<Stato_Dispositivo>();
}

int Init_Dispositivo(platform::Ambiente& env, int LunghezzaRiga, int& Risposta) {
  Stato_Dispositivo& s = dispositivo(env);
  Risposta = 0;
  s.Righe_Pagina = Righe_Pagina_Video;
  s.Larghezza_Stampa = s.Tipo_Carattere_Richiesto == QLatin1String("n") ? 80 : std::max(132, LunghezzaRiga);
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
  switch (s.Tipo_Dispositivo) {
    case Dispositivo_Stampante: {
      // Six lines to the inch from the top of the printable area; pages break only where the
      // report starts one.
      platform::Printer& stampante = env.host().printer();
      const double x = (Colonna - 1) * stampante.textWidth(QStringLiteral(" "));
      stampante.textAt(x, s.Riga_Stampante / 6.0, Riga);
      ++s.Riga_Stampante;
      break;
    }
    case Dispositivo_Video: {
      if (!s.File_Video)
        throw platform::text::fileError(platform::codici::NomeFileErrato, s.Nome_File_Stampa);
      const QByteArray record =
          platform::text::toWindows1252(platform::text::fitToWidth(Riga, Lunghezza_Record_Video));
      if (s.File_Video->write(record) != record.size())
        throw platform::text::fileError(platform::codici::DiscoPieno, s.Nome_File_Stampa);
      ++s.Record_Video;
      break;
    }
    case Dispositivo_File:
      if (eTab(Separatore) && (Riga.startsWith(QLatin1Char('=')) || Riga.startsWith(QLatin1Char('-'))))
        return;
      s.File_Testo.writeLine(Riga);
      break;
    default: break;
  }
}

void Scrive_Riga_Dispositivo(platform::Ambiente& env, const QString& Separatore, const QString& Riga) {
  int colonna = 1;
  Scrive_Riga_Dispositivo(env, colonna, Separatore, Riga);
}

void Nuova_Pagina_Dispositivo(platform::Ambiente& env) {
  Stato_Dispositivo& s = dispositivo(env);
  switch (s.Tipo_Dispositivo) {
    case Dispositivo_Stampante:
      if (s.Riga_Stampante > 0) {
        env.host().printer().newPage();
        s.Riga_Stampante = 0;
      }
      break;
    case Dispositivo_Video: {
      const qint64 vuote = (Righe_Pagina_Video - s.Record_Video % Righe_Pagina_Video) % Righe_Pagina_Video;
      int colonna = 1;
      for (qint64 i = 0; i < vuote; ++i) Scrive_Riga_Dispositivo(env, colonna, QString(), QString());
      break;
    }
    default: break;
  }
}

void Chiudi_Disp_Stampa(platform::Ambiente& env, const QString& Separatore) {
  switch (dispositivo(env).Tipo_Dispositivo) {
    case Dispositivo_Stampante: chiudiStampante(env); break;
    case Dispositivo_Video: chiudiVideo(env); break;
    case Dispositivo_File: chiudiFile(env, Separatore); break;
    default: break;
  }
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

QString Nome_File_Stampa_Data(const QString& Base, const QDate& Data, const QString& Separatore) {
  return Base + QLatin1Char('_') + Data.toString(QStringLiteral("yyyyMMdd")) +
         (eTab(Separatore) ? QStringLiteral(".xls") : QStringLiteral(".txt"));
}

QString Percorso_File_Video(platform::Ambiente& env) {
  return dispositivo(env).Cartella_Temp + Nome_File_Video;
}

QString Carattere_Separatore(int codice) {
  return platform::text::fromWindows1252(QByteArray(1, char(codice)));
}

}  // namespace output
