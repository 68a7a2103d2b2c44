// The writer of the TFR export: the four files and the marks of what went into them.

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/paths/paths.h"
#include "platform/text/fileerror.h"
#include "platform/text/italian.h"
#include "platform/text/textfile.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/export_comuni.h"
#include "prints/staff/export_tfr.h"
#include "prints/staff/qvdistdi.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <vector>

namespace prints::staff {

namespace {

using namespace export_tfr;
using platform::Errore;
namespace codici = platform::codici;

const QString kSegno = QStringLiteral("1");
const QString kNonScritti =
    QStringLiteral("I file per l'export non sono stati scritti e nessun servizio o assenza è stato segnato "
                   "come esportato.");

// One of the four files: its lines are first written beside it, and take its place only when the
// whole export has succeeded; the file it replaces is kept aside until then.
struct File_Export {
  QString percorso;
  QStringList righe;
  QString nuovo;
  QString vecchio;
  bool messoDaParte = false;
  bool posato = false;
};

struct Segno_Servizio {
  QString dipendente;
  QString progressivo;
};

struct Segno_Assenza {
  QString dipendente;
  QDate inizio;
  QDate fine;
};

void rimuovi(const QString& percorso) {
  if (QFileInfo::exists(percorso) && !QFile::remove(percorso))
    throw platform::text::fileError(codici::ErroreAccessoPercorso, percorso);
}

void rinomina(const QString& da, const QString& a) {
  if (!QFile::rename(da, a)) throw platform::text::fileError(codici::ErroreAccessoPercorso, a);
}

// Writes the new text of the file beside it: the lines alone when the export replaces the files,
// else after what the file already holds.
void scriviAccanto(File_Export& f, bool sostituisci) {
  platform::text::checkFileName(f.percorso);
  const QFileInfo info(f.percorso);
  if (info.isDir()) throw platform::text::fileError(codici::ErroreAccessoPercorso, f.percorso);
  // A missing folder is created, as a removable disk may need.
  QDir().mkpath(info.absolutePath());
  rimuovi(f.nuovo);
  auto modo = platform::text::TextFileWriter::Mode::Create;
  if (!sostituisci && info.exists()) {
    if (!QFile::copy(f.percorso, f.nuovo))
      throw platform::text::fileError(codici::ErroreAccessoPercorso, f.percorso);
    modo = platform::text::TextFileWriter::Mode::Append;
  }
  platform::text::TextFileWriter file(f.nuovo, modo);
  for (const QString& riga : f.righe) file.writeLine(riga);
  file.close();
}

void posa(File_Export& f) {
  rimuovi(f.vecchio);
  if (QFileInfo::exists(f.percorso)) {
    rinomina(f.percorso, f.vecchio);
    f.messoDaParte = true;
  }
  rinomina(f.nuovo, f.percorso);
  f.posato = true;
}

// Puts back the file as it was before the export; what cannot be put back is reported.
void ripristina(platform::Ambiente& env, File_Export& f) {
  try {
    if (f.posato) {
      rimuovi(f.percorso);
      f.posato = false;
    }
    if (f.messoDaParte) {
      rinomina(f.vecchio, f.percorso);
      f.messoDaParte = false;
    }
    rimuovi(f.nuovo);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, QStringLiteral("Scrivi_Files_Export"), e);
  }
}

QDate dataRegistrata(const QString& testo) {
  const std::optional<QDate> data = platform::text::parseDate(testo);
  if (!data) throw Errore(codici::TipoNonCorrispondente);
  return *data;
}

// A record as the file takes it: one byte for each character of its text, so that every field stays at
// its position, and one line. A character the file's code page lacks outside the basic plane (two
// halves in the text) becomes two "?"; a line break inside a field becomes a blank, unless it is the
// separator itself.
QString perIlFile(QString riga, QChar separatore) {
  for (QChar& c : riga) {
    if (c.isSurrogate()) {
      c = QLatin1Char('?');
    } else if ((c == QLatin1Char('\r') || c == QLatin1Char('\n')) && c != separatore) {
      c = QLatin1Char(' ');
    }
  }
  return riga;
}

}  // namespace

void Scrivi_Files_Export(QVDISTDI& form) {
  platform::Ambiente& env = form.ambiente();
  platform::db::Connessione& db = env.connessione();
  const auto& conta = form.Conta_Righe_Export;

  const QChar separatore = form.Br.isEmpty() ? QChar() : form.Br.at(0);
  std::array<File_Export, 4> files;
  std::vector<Segno_Servizio> servizi;
  std::vector<Segno_Assenza> assenze;
  try {
    for (int n = File_Dipendenti; n <= File_Assenze_Ridotte; ++n) {
      File_Export& f = files[std::size_t(n)];
      f.percorso = platform::paths::findCaseInsensitive(env.percorsi().toNative(Riga_Export(form, n, 0)));
      f.nuovo = f.percorso + QStringLiteral(".tmp");
      f.vecchio = f.percorso + QStringLiteral(".bak");
      const int larghezza = n == File_Assenze_Zero      ? Lunghezza_Assenza_Zero
                            : n == File_Assenze_Ridotte ? Lunghezza_Assenza_Ridotta
                                                        : -1;
      for (int i = 1; i <= conta[std::size_t(n)]; ++i) {
        const QString& riga = Riga_Export(form, n, i);
        f.righe << perIlFile(larghezza < 0 ? riga : riga.left(larghezza), separatore);
        if (n == File_Nomine) {
          const QString id = riga.right(9).left(8);
          servizi.push_back({id.mid(0, 4), QStringLiteral("00") + id.mid(4, 4)});
        } else if (larghezza > 0) {
          const QString coda = riga.mid(larghezza - 9);
          assenze.push_back({coda.mid(0, 4), dataRegistrata(coda.mid(9, 10)), dataRegistrata(coda.mid(19, 10))});
        }
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, QStringLiteral("Scrivi_Files_Export"), e);
    form.host().messageBox(kNonScritti, platform::mb::Critical, form.caption());
    return;
  }
  // A staff-records file left by an earlier export means that the four files are replaced; without
  // it, the new lines follow those of the files there.
  const bool sostituisci = QFileInfo::exists(files[File_Dipendenti].percorso);
  // Two of the four names that give the same file (the case of a name does not tell files apart on
  // the office's system) make one file with the lines of both, one after the other.
  std::vector<File_Export> daScrivere;
  for (File_Export& f : files) {
    const QString percorso = QFileInfo(f.percorso).absoluteFilePath();
    const auto stesso = std::find_if(daScrivere.begin(), daScrivere.end(), [&percorso](const File_Export& g) {
      return QFileInfo(g.percorso).absoluteFilePath().compare(percorso, Qt::CaseInsensitive) == 0;
    });
    if (stesso != daScrivere.end())
      stesso->righe += f.righe;
    else
      daScrivere.push_back(std::move(f));
  }

  const auto scrivi = [&] {
    for (File_Export& f : daScrivere) scriviAccanto(f, sostituisci);
    platform::db::TransactionScope segni(db, [&env](const std::exception& e) {
      shell::Mostra_Errore_Sub(env, QStringLiteral("Scrivi_Files_Export"), e);
    });
    for (const Segno_Servizio& s : servizi)
      db.execute(QStringLiteral("UPDATE tb_per_scol SET fs_scol_pensione = ? WHERE fs_scol_dip_id = ? AND "
                                "fs_scol_prog = ?"),
                 {kSegno, s.dipendente, s.progressivo});
    for (const Segno_Assenza& a : assenze)
      db.execute(QStringLiteral("UPDATE tb_per_assdip SET fs_assdip_sc = ? WHERE fs_assdip_dip_id = ? AND "
                                "fd_assdip_dt_ini = ? AND fd_assdip_dt_end = ?"),
                 {kSegno, a.dipendente, a.inizio, a.fine});
    for (File_Export& f : daScrivere) posa(f);
    segni.commit();
  };
  const auto ripristinaTutti = [&] {
    for (File_Export& f : daScrivere) ripristina(env, f);
  };
  QStringList parziali;
  for (const File_Export& f : daScrivere) parziali << f.nuovo;
  try {
    if (!output::Scrivi_Con_Riprova(form.host(), form.caption(), parziali, scrivi, ripristinaTutti)) {
      form.host().messageBox(kNonScritti, platform::mb::Critical, form.caption());
      return;
    }
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const Errore*>(&e);
    const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    form.host().beep();
    form.host().messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(numero) +
                               QLatin1Char('-') +
                               (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())) +
                               shell::ACapo + kNonScritti,
                           platform::mb::Critical, form.caption());
    return;
  }
  // The copies of the replaced files are no longer needed.
  for (File_Export& f : daScrivere)
    if (f.messoDaParte) QFile::remove(f.vecchio);

  const QString al = form.Arrays.Selezioni_Stampa[Area_Export].mid(8, 8);
  const QString data = al.mid(6, 2) + QLatin1Char('/') + al.mid(4, 2) + QLatin1Char('/') + al.mid(0, 4);
  QString& dataCodice = form.Arrays.Parametri_Form[4];
  const qsizetype n = std::min<qsizetype>(10, dataCodice.size());
  dataCodice.replace(0, n, data.left(n));
  shell::Scrive_Ini(env, Sezione_Parametri_TFR, QStringLiteral("Data_CodMe"), dataCodice,
                    shell::File_Ini_Condiviso(env));
}

}  // namespace prints::staff
