#include "support/ambiente_prova.h"

#include "platform/db/connessione.h"
#include "voved/ambiente_demo.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <tuple>
#include <utility>

namespace support {

namespace {

// The demo database of each set of options is generated once per test program and copied for
// every test, which is much faster than generating it each time.
QString modelloDatabase(const voved::OpzioniDemo& opzioni) {
  static QTemporaryDir cartella;
  // Every option that adds rows is part of the key: a test asking for one must not get a database
  // made without it.
  const quint32 aree = (opzioni.personaleDocumenti ? 1u : 0u) | (opzioni.denunceMensili ? 2u : 0u) |
                       (opzioni.timbrature ? 4u : 0u) | (opzioni.documentiBilancio ? 8u : 0u) |
                       (opzioni.cifreBilancio ? 16u : 0u) | (opzioni.documentiAlunni ? 32u : 0u) |
                       (opzioni.stipendiStorici ? 64u : 0u) | (opzioni.competenzeAccessorie ? 128u : 0u) |
                       (opzioni.documentiBilancioIstituto ? 256u : 0u) |
                       (opzioni.compensiAccessori ? 512u : 0u) | (opzioni.rubricheTerminali ? 1024u : 0u) |
                       (opzioni.modelliDma ? 2048u : 0u) | (opzioni.denunceDm10 ? 4096u : 0u) |
                       (opzioni.casiDma ? 8192u : 0u) | (opzioni.modelli770 ? 16384u : 0u) |
                       (opzioni.corseDm10 ? 32768u : 0u);
  static QMap<std::tuple<int, quint64, quint32, qint64>, QString> modelli;
  const auto chiave = std::make_tuple(opzioni.scala, quint64(opzioni.seme) ^ quint64(opzioni.annoScolastico),
                                      aree, opzioni.giornoCreazione.toJulianDay());
  if (!modelli.contains(chiave)) {
    const QString file = cartella.filePath(QStringLiteral("modello_%1.db").arg(modelli.size()));
    platform::db::Connessione c;
    c.open({platform::db::Backend::Sqlite, file, {}, {}, {}});
    voved::creaDatabaseDemo(c, opzioni);
    c.close();
    modelli.insert(chiave, file);
  }
  return modelli.value(chiave);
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
