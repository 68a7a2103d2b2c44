#include "shell/parametri.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

// The four values of one work-area settings file.
struct Valori_Area {
  QString scuola;
  QString anno;
  QString annoScolastico;
  QString pathDataBase;
  QString file;  // the file read, native

  bool vuoti() const {
    return scuola.isEmpty() && anno.isEmpty() && annoScolastico.isEmpty() && pathDataBase.isEmpty();
  }
};

Valori_Area Leggi_Area(const platform::Ambiente& ambiente, const QString& pathVoved, const QString& area) {
  // Without a folder or an area there is no file to read: a relative name would be looked for in
  // whatever folder the program was started from.
  const QString cartella = Cartella_Nativa(ambiente, pathVoved);
  if (cartella.isEmpty() || area.trimmed().isEmpty()) return {};
  const QString file =
      platform::paths::findCaseInsensitive(cartella + area.trimmed() + QStringLiteral(".INI"));
  const QString application = QStringLiteral("Application");
  Valori_Area v;
  v.file = file;
  v.scuola = Leggi_Ini(QStringLiteral("AppSelSc"), {}, application, file);
  v.anno = Leggi_Ini(QStringLiteral("AppSelAnno"), {}, application, file);
  v.annoScolastico = Leggi_Ini(QStringLiteral("AppSelAnnoScol"), {}, application, file);
  v.pathDataBase = Leggi_Ini(QStringLiteral("LibDataBasePath"), {}, QStringLiteral("File"), file);
  return v;
}

bool quattroCifre(QStringView testo) {
  if (testo.size() < 4) return false;
  for (const QChar c : testo.left(4))
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// The years of the host's selection, when it keeps them, are a year ("2024") and a school year
// that begins with one ("2024/2025"): anything else is a damaged file, named with the line of the
// value.
void Verifica_Anni(platform::Ambiente& ambiente, const Valori_Area& v) {
  struct Anno {
    const char* chiave;
    const QString& valore;
    bool solo_anno;
  };
  for (const Anno& a : {Anno{"AppSelAnno", v.anno, true}, Anno{"AppSelAnnoScol", v.annoScolastico, false}}) {
    if (a.valore.isEmpty() || (quattroCifre(a.valore) && (!a.solo_anno || a.valore.size() == 4))) continue;
    const QString chiave = QString::fromLatin1(a.chiave);
    const long riga =
        static_cast<long>(platform::ini::line(v.file, QStringLiteral("Application"), chiave).value_or(0));
    ambiente.host().messageBox(QStringLiteral("Il file <") + QDir::toNativeSeparators(v.file) +
                               QStringLiteral("> dell'area di lavoro <") + globali(ambiente).Cod_Area +
                               QStringLiteral("> è danneggiato: il valore <") + chiave +
                               QStringLiteral("> della riga <") + Str(riga) +
                               QStringLiteral("> non è un anno. Impossibile Proseguire"));
    throw Fine_Programma();
  }
}

}  // namespace

QString Cartella_Nativa(const platform::Ambiente& ambiente, const QString& cartella) {
  const QString testo = cartella.trimmed();
  if (testo.isEmpty()) return {};
  QString nativa = QDir::cleanPath(ambiente.percorsi().toNative(testo));
  if (!nativa.endsWith(QLatin1Char('/'))) nativa += QLatin1Char('/');
  return nativa;
}

QString Percorso_Nativo(const platform::Ambiente& ambiente, const QString& percorso) {
  return QDir::toNativeSeparators(ambiente.percorsi().toNative(percorso));
}

QString Cartella_Condivisa(const platform::Ambiente& ambiente, const QString& valoreChiave) {
  if (valoreChiave.trimmed().isEmpty())
    return Cartella_Nativa(ambiente, QFileInfo(ambiente.cartelle().localIni).absolutePath());
  return Cartella_Nativa(ambiente, valoreChiave);
}

QString Leggi_Path_Programma(platform::Ambiente& ambiente) {
  globali(ambiente).Path_Ini_Condiviso = Cartella_Condivisa(
      ambiente,
      Leggi_Ini(QStringLiteral("Path_Ini_Condiviso"), {}, Sezione_Ambiente, File_Ini_Locale(ambiente)));
  return Cartella_Nativa(ambiente, ambiente.cartelle().dataDir);
}

void Imposta_Versione(platform::Ambiente& ambiente) {
  Globali& g = globali(ambiente);
  g.Versione_Programma = QStringLiteral("010000");
  g.Data_Versione = QStringLiteral(" del 01/01/2020");
}

void leggi_Parametri_Generali(platform::Ambiente& ambiente) {
  Globali& g = globali(ambiente);
  try {
    const QString pathVoved =
        Leggi_Ini(QStringLiteral("Path_Voved"), {}, Sezione_Ambiente, File_Ini_Locale(ambiente));
    Valori_Area valori = Leggi_Area(ambiente, pathVoved, g.Cod_Area);
#ifdef Q_OS_WIN
    // Older installations kept the host on drive D: while the settings said C:.
    if (valori.vuoti() && pathVoved.startsWith(QStringLiteral("C:"), Qt::CaseInsensitive)) {
      // The file of C: stays the one named when neither drive holds the values.
      Valori_Area suD = Leggi_Area(ambiente, QStringLiteral("D") + pathVoved.mid(1), g.Cod_Area);
      if (!suD.vuoti() || valori.file.isEmpty() || !QFileInfo::exists(valori.file)) valori = std::move(suD);
    }
#endif
    // A file that is there and holds none of the values lost them: it is damaged, not missing.
    if (valori.vuoti() && !valori.file.isEmpty() && QFileInfo::exists(valori.file)) {
      ambiente.host().messageBox(
          QStringLiteral("Il file <") + QDir::toNativeSeparators(valori.file) +
          QStringLiteral("> dell'area di lavoro <") + g.Cod_Area +
          (QFileInfo(valori.file).isDir()
               ? QStringLiteral("> è una cartella, non un file. Impossibile Proseguire")
               : QStringLiteral("> è danneggiato: non contiene la scuola, l'anno e il percorso del Data Base "
                                "selezionati (AppSelSc, AppSelAnno, AppSelAnnoScol, LibDataBasePath). "
                                "Impossibile Proseguire")));
      throw Fine_Programma();
    }
    if (valori.vuoti()) {
      ambiente.host().messageBox(
          QStringLiteral("L'area di lavoro <") + g.Cod_Area + QStringLiteral("> della procedura <") +
          Percorso_Nativo(ambiente, pathVoved) +
          QStringLiteral("> non è installata su questo Computer. Impossibile Proseguire"));
      throw Fine_Programma();
    }
    Verifica_Anni(ambiente, valori);
    g.Scuola_Selezionata = valori.scuola;
    g.Anno_Selezionato = valori.anno;
    // The host may keep "2024" or "2024/2025": the first calendar year is what the forms use.
    g.Anno_Scol_Selezionato = valori.annoScolastico.left(4);
    g.Path_Data_Base = valori.pathDataBase;
  } catch (const platform::Errore& e) {
    ambiente.host().messageBox(QStringLiteral("Si è verificato l'errore") + Str(e.numero()) +
                               QStringLiteral(" in leggi_Parametri_Generali"));
    throw Fine_Programma();
  }
}

}  // namespace shell
