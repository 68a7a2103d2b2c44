#include "support/ambiente_prova.h"

#include "platform/db/connessione.h"
#include "voved/ambiente_demo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>

#include <cstdio>
#include <utility>

namespace support {

namespace {

// Every option of the demo, in a name: two sets of options share a name only when they are equal.
// An option added to the demo must be added here too, or two different demos would share a name.
// The binding names every member of the options, so a new one does not compile until it is added
// here and to the flags below.
QString nomeOpzioni(const voved::OpzioniDemo& opzioni) {
  const auto& [scala, seme, annoScolastico, personaleDocumenti, denunceMensili, competenzeAccessorie,
               denunceDm10, corseDm10, compensiAccessori, timbrature, documentiBilancio, cifreBilancio,
               documentiBilancioIstituto, documentiAlunni, stipendiStorici, rubricheTerminali, modelliDma,
               casiDma, modelli770, areeSuccessive, rivalutazioni, libriTesto, strumentiUtilita,
               manutenzioneInventario, importSidi, scambioAlunni, vuota, scrutini, scambioPersonale,
               nomiOltreWindows1252, campiDelHost, giornoCreazione] = opzioni;
  const bool aree[] = {personaleDocumenti,
                       denunceMensili,
                       competenzeAccessorie,
                       denunceDm10,
                       corseDm10,
                       compensiAccessori,
                       timbrature,
                       documentiBilancio,
                       cifreBilancio,
                       documentiBilancioIstituto,
                       documentiAlunni,
                       stipendiStorici,
                       rubricheTerminali,
                       modelliDma,
                       casiDma,
                       modelli770,
                       areeSuccessive,
                       rivalutazioni,
                       libriTesto,
                       strumentiUtilita,
                       manutenzioneInventario,
                       importSidi,
                       scambioAlunni,
                       vuota,
                       scrutini,
                       scambioPersonale,
                       nomiOltreWindows1252,
                       campiDelHost};
  QString bandiere;
  for (const bool area : aree) bandiere += area ? QLatin1Char('1') : QLatin1Char('0');
  return QStringLiteral("v%1_s%2_r%3_a%4_%5_g%6")
      .arg(voved::Versione_Generatore_Demo)
      .arg(scala)
      .arg(seme)
      .arg(annoScolastico)
      .arg(bandiere, giornoCreazione.isValid() ? giornoCreazione.toString(QStringLiteral("yyyyMMdd"))
                                               : QStringLiteral("0"));
}

// The libraries the demo databases are generated with (this library, the demo's generator and the
// layers under it), where the build put them.
const char* const kLibrerieDemo[] = {BRONDAL_LIBRERIE_DEMO};

// Makes the folder of a build under base, removing the folders of the earlier builds.
QString cartellaDellaBuild(const QString& base, const QString& build) {
  const QString cartella = base + QLatin1Char('/') + build;
  if (!QFileInfo(cartella).isDir()) {
    for (const QString& vecchia : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (vecchia != build) QDir(base + QLatin1Char('/') + vecchia).removeRecursively();
    if (!QDir().mkpath(cartella)) return {};
  }
  return cartella;
}

// Where the demo databases are kept for all the runs: ctest starts each test program once per test,
// and generating the demo takes far longer than a test. The test programs of a build share them:
// the folder is named after the libraries that generate them (their time and size), so a rebuilt
// generator makes its databases anew and the folders of earlier builds are removed. A program linked
// before the newest of those libraries (not rebuilt since) was built with another generator: it
// keeps a folder of its own, named after its own build.
QString cartellaModelli() {
  const QFileInfo programma(QStringLiteral("/proc/self/exe"));
  const QFileInfo eseguibile(programma.canonicalFilePath());
  if (!eseguibile.exists()) return {};
  const QString modelli = QStringLiteral(BRONDAL_BUILD_DIR "/tests/modelli_demo/");
  QByteArray librerie;
  QDateTime ultima;
  for (const char* percorso : kLibrerieDemo) {
    const QFileInfo libreria(QString::fromUtf8(percorso));
    if (!libreria.isFile()) {
      librerie.clear();
      break;
    }
    librerie += QStringLiteral("%1_%2_%3;")
                    .arg(libreria.filePath())
                    .arg(libreria.lastModified().toMSecsSinceEpoch())
                    .arg(libreria.size())
                    .toUtf8();
    if (!ultima.isValid() || libreria.lastModified() > ultima) ultima = libreria.lastModified();
  }
  if (!librerie.isEmpty() && eseguibile.lastModified() >= ultima)
    return cartellaDellaBuild(
        modelli + QStringLiteral("condivisi"),
        QString::fromLatin1(QCryptographicHash::hash(librerie, QCryptographicHash::Sha1).toHex().left(16)));
  return cartellaDellaBuild(modelli + eseguibile.fileName(),
                            QStringLiteral("%1_%2")
                                .arg(eseguibile.lastModified().toMSecsSinceEpoch())
                                .arg(eseguibile.size()));
}

QString generaModello(const QString& file, const voved::OpzioniDemo& opzioni) {
  platform::db::Connessione c;
  c.open({platform::db::Backend::Sqlite, file, {}, {}, {}});
  voved::creaDatabaseDemo(c, opzioni);
  c.close();
  return file;
}

// The demo database of each set of options is generated once and copied for every test.
QString modelloDatabase(const voved::OpzioniDemo& opzioni) {
  static QMap<QString, QString> modelli;
  const QString nome = nomeOpzioni(opzioni);
  if (modelli.contains(nome)) return modelli.value(nome);
  QString file;
  if (const QString cartella = cartellaModelli(); !cartella.isEmpty()) {
    file = cartella + QLatin1Char('/') + nome + QStringLiteral(".db");
    // Tests start side by side, many at once: the first makes the database and the others wait for
    // it, instead of each making the same one. A lock left by a test that died is
    // taken over; one held for too long is no longer waited for.
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!QFileInfo(file).isFile()) lock.tryLock(300000);
    if (!QFileInfo(file).isFile()) {
      // Each makes its own copy and puts it in place whole, so no test ever reads a database another
      // is still writing.
      const QString parziale = file + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
      QFile::remove(parziale);
      generaModello(parziale, opzioni);
      if (std::rename(QFile::encodeName(parziale).constData(), QFile::encodeName(file).constData()) != 0) {
        QFile::remove(parziale);
        file.clear();
      }
    }
  }
  if (file.isEmpty()) {
    static QTemporaryDir propria;
    file = generaModello(propria.filePath(nome + QStringLiteral(".db")), opzioni);
  }
  modelli.insert(nome, file);
  return file;
}

}  // namespace

AmbienteProva::AmbienteProva(const voved::OpzioniDemo& opzioni) {
  prepara(host_, opzioni);
}

AmbienteProva::AmbienteProva(platform::Host& host, const voved::OpzioniDemo& opzioni) {
  prepara(host, opzioni);
}

void AmbienteProva::prepara(platform::Host& host, const voved::OpzioniDemo& opzioni) {
  // The preview's default folder lies under the user's cache: each test gets its own, so tests run
  // side by side never share a preview file.
  qputenv("XDG_CACHE_HOME", dir_.filePath(QStringLiteral("cache")).toLocal8Bit());
  const QString dati = dir_.filePath(QStringLiteral("dati"));
  const QString ini = localIni();
  QDir().mkpath(dati + QStringLiteral("/demo"));
  fileDatabase_ = dati + QStringLiteral("/demo/voved.db");
  if (!QFile::copy(modelloDatabase(opzioni), fileDatabase_))
    ADD_FAILURE() << "copia del database di prova non riuscita";
  QFile::setPermissions(fileDatabase_, QFile::ReadOwner | QFile::WriteOwner);
  const auto demo = voved::preparaAmbienteDemo(ini, dati, opzioni);
  cartellaVoved_ = demo.cartellaVoved;

  platform::Cartelle cartelle;
  cartelle.localIni = ini;
  cartelle.dataDir = dir_.filePath(QStringLiteral("installazione"));
  cartelle.userDataDir = dati;
  // The person's documents: the save dialogs' first folder, never the real home's.
  cartelle.documentsDir = dir_.filePath(QStringLiteral("Documenti"));
  QDir().mkpath(cartelle.dataDir);
  ambiente_ = std::make_unique<platform::Ambiente>(host, cartelle);
  ambiente_->impostaOrologio([] { return adessoFisso(); });
  ambiente_->connessione().open({platform::db::Backend::Sqlite, fileDatabase_, {}, {}, {}});
}

AmbienteProva::~AmbienteProva() = default;

QString AmbienteProva::localIni() const {
  return dir_.filePath(QStringLiteral("BrondalReport.ini"));
}

}  // namespace support
