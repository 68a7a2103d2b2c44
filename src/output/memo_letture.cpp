#include "output/memo_letture.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/dialect.h"
#include "platform/db/tabelle.h"
#include "platform/text/value.h"

#include <QSet>

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

namespace output {

using platform::Errore;
namespace codici = platform::codici;

Lettura_Codice::Lettura_Codice(const platform::db::Recordset& righe, int riga, int primo)
    : righe_(&righe), riga_(riga), primo_(primo), campi_(righe.fieldCount() - primo) {}

QVariant Lettura_Codice::valore(int colonna) const {
  if (righe_ == nullptr) return Valore_Colonna(valori_, colonna);
  if (colonna < 0 || colonna >= campi_) throw Errore(codici::ElementoNonTrovato);
  return righe_->valueAtRow(riga_, primo_ + colonna);
}

QString Lettura_Codice::testo(int colonna) const {
  // A row kept by the read gives its text where it is, without a copy of its value.
  if (righe_ != nullptr && colonna >= 0 && colonna < campi_)
    return platform::text::valueToText(righe_->valueAtRow(riga_, primo_ + colonna));
  return platform::text::valueToText(valore(colonna));
}

QString Lettura_Codice::testoNonNullo(int colonna) const {
  if (righe_ != nullptr && colonna >= 0 && colonna < campi_) {
    const QVariant& v = righe_->valueAtRow(riga_, primo_ + colonna);
    if (v.isNull()) throw Errore(codici::UsoNonValidoNull);
    return platform::text::valueToText(v);
  }
  const QVariant v = valore(colonna);
  if (v.isNull()) throw Errore(codici::UsoNonValidoNull);
  return platform::text::valueToText(v);
}

bool Lettura_Codice::completa() const {
  if (righe_ != nullptr) return true;
  for (const Valore_Letto& v : valori_)
    if (v.errore) return false;
  return true;
}

long Lettura_Codice::numeroErrore(int colonna) const {
  const std::optional<Errore> e = errore(colonna);
  return e ? e->numero() : 0;
}

std::optional<Errore> Lettura_Codice::errore(int colonna) const {
  if (righe_ != nullptr) {
    if (colonna < 0 || colonna >= campi_) return Errore(codici::ElementoNonTrovato);
    return std::nullopt;
  }
  if (colonna < 0 || colonna >= int(valori_.size())) return Errore(codici::ElementoNonTrovato);
  const std::shared_ptr<const Errore>& e = valori_[std::size_t(colonna)].errore;
  if (!e) return std::nullopt;
  return *e;
}

Righe_Per_Chiave::Righe_Per_Chiave(platform::db::Recordset tutte, int segni, int chiavi, bool piega)
    : tutte_(std::move(tutte)), segni_(segni), chiavi_(chiavi), piega_(piega) {
  QSet<QString> sparse;
  QString ultima;
  const int primoCampo = chiavi_ + segni_;
  // The entry of the last key: the rows of one owner come together, so it is found once for them.
  Voce* ultimaVoce = nullptr;
  // An owner named by one text field, as most are: his key is that text, compared where the read
  // keeps it and copied (and folded) only for a new owner. `grezza` is that text as the last row
  // wrote it, which a row of the same owner most often repeats to the letter.
  const bool testoSolo = chiavi_ == 1;
  QString grezza;
  bool grezzaNota = false;
  // Most reads have about one row per owner: the index is made at its size, not grown.
  indice_.reserve(tutte_.recordCount());
  for (int riga = 0; !tutte_.eof(); tutte_.moveNext(), ++riga) {
    const QVariant& primo = tutte_.valueAt(0);
    const bool testo = testoSolo && primo.typeId() == QMetaType::QString && !primo.isNull();
    if (testo && grezzaNota && *static_cast<const QString*>(primo.constData()) == grezza) {
      Voce& voce = *ultimaVoce;
      if (tutte_.valueAt(primoCampo).isNull()) continue;
      voce.righe.append(riga);
      for (int segno = 0; segno < segni_; ++segno)
        if (tutte_.valueAt(chiavi_ + segno).toInt() != 0) voce.segnate[std::size_t(segno)].append(riga);
      continue;
    }
    grezzaNota = testo;
    if (testo) grezza = *static_cast<const QString*>(primo.constData());
    const QString chiave = !testo   ? chiaveDellaRiga(riga)
                           : piega_ ? platform::text::foldAscii(grezza)
                                    : grezza;
    const bool nuova = riga == 0 || chiave != ultima;
    if (nuova) {
      ultima = chiave;
      // Rows of a key that come apart cannot be given as one block: that owner is read on his own.
      // His entry made already (the index does not grow) tells it, with one look-up.
      const qsizetype note = indice_.size();
      ultimaVoce = &indice_[chiave];
      if (indice_.size() == note) sparse.insert(chiave);
      ultimaVoce->segnate.resize(std::size_t(segni_));
    }
    // Nor can the rows of a key kept as bytes on any row, which the database never finds equal to
    // the owner's text.
    for (int campo = 0; campo < chiavi_; ++campo)
      if (tutte_.valueAt(campo).typeId() == QMetaType::QByteArray) sparse.insert(chiave);
    Voce& voce = *ultimaVoce;
    if (tutte_.valueAt(primoCampo).isNull()) continue;
    voce.righe.append(riga);
    for (int segno = 0; segno < segni_; ++segno)
      if (tutte_.valueAt(chiavi_ + segno).toInt() != 0) voce.segnate[std::size_t(segno)].append(riga);
  }
  for (const QString& divisa : sparse) indice_.remove(divisa);
  divise_ = !sparse.isEmpty();
}

QString Righe_Per_Chiave::chiaveScrittaDellaRiga(int riga) const {
  // The key as Chiave makes it, built from the values where the read keeps them.
  QString chiave = chiavi_ > 0 ? platform::text::valueToText(tutte_.valueAtRow(riga, 0)) : QString();
  for (int campo = 1; campo < chiavi_; ++campo) {
    chiave += QChar(0x1f);
    chiave += platform::text::valueToText(tutte_.valueAtRow(riga, campo));
  }
  return chiave;
}

QString Righe_Per_Chiave::chiaveDellaRiga(int riga) const {
  QString chiave = chiaveScrittaDellaRiga(riga);
  return piega_ ? platform::text::foldAscii(chiave) : chiave;
}

QString Righe_Per_Chiave::Chiave(const QVariantList& parti) {
  QString chiave;
  chiave.reserve(8 * parti.size());
  for (qsizetype i = 0; i < parti.size(); ++i) {
    if (i > 0) chiave += QChar(0x1f);
    chiave += platform::text::valueToText(parti.at(i));
  }
  return chiave;
}

platform::db::Recordset Righe_Per_Chiave::righe(const QString& chiave, int segno) const {
  const auto voce = indice_.constFind(chiave);
  QList<int> righe;
  if (voce != indice_.constEnd() && segno >= -1 && segno < segni_)
    righe = segno < 0 ? voce->righe : voce->segnate[std::size_t(segno)];
  // A view: the owner's rows are read where the one query left them, not copied for each owner.
  return tutte_.view(righe, chiavi_ + segni_);
}

std::optional<Lettura_Codice> Righe_Per_Chiave::primaRiga(const QString& chiave) const {
  const auto voce = indice_.constFind(chiave);
  if (voce == indice_.constEnd() || voce->righe.isEmpty()) return std::nullopt;
  return Lettura_Codice(tutte_, voce->righe.first(), chiavi_ + segni_);
}

Lettura_Codice Righe_Per_Chiave::prima(const QString& chiave, const QStringList& colonne) const {
  auto& date = prime_[chiave];
  // A caller's fixed list of columns is the same shared list each time: compared at once.
  for (const auto& [asked, lettura] : date)
    if (asked == colonne) return lettura;
  Lettura_Codice lettura(Leggi_Riga_Corrente(righe(chiave), colonne));
  date.emplace_back(colonne, lettura);
  return lettura;
}

namespace {

// Whether `valori` have the texts `testi` (platform::text::valueToText), a text read where the
// value keeps it.
bool stessiTesti(const QStringList& testi, const QVariantList& valori) {
  if (testi.size() != valori.size()) return false;
  for (qsizetype i = 0; i < valori.size(); ++i) {
    const QVariant& v = valori.at(i);
    const bool uguale = v.typeId() == QMetaType::QString
                            ? *static_cast<const QString*>(v.constData()) == testi.at(i)
                            : platform::text::valueToText(v) == testi.at(i);
    if (!uguale) return false;
  }
  return true;
}

}  // namespace

void Memo_Letture::svuota() {
  letture_.clear();
  gruppi_.clear();
  viste_.clear();
  posti_.clear();
  oggetti_.clear();
}

std::size_t Memo_Letture::Nuovo_Posto() {
  static std::atomic<std::size_t> posti{0};
  return posti++;
}

bool Memo_Letture::primaVolta(const QString& chiave) {
  if (!attivo_) return true;
  if (viste_.contains(chiave)) return false;
  viste_.insert(chiave);
  return true;
}

Memo_Letture::Corsa::Corsa(platform::Ambiente& ambiente)
    : memo_(memo_letture(ambiente)), esterna_(memo_.attivo_) {
  if (esterna_) return;
  memo_.svuota();
  memo_.attivo_ = true;
  ++memo_.corsa_;
}

Memo_Letture::Corsa::~Corsa() {
  if (esterna_) return;
  memo_.attivo_ = false;
  memo_.svuota();
}

Lettura_Codice Memo_Letture::leggi(platform::db::Connessione& connessione, const QString& tabella,
                                   const QStringList& chiavi, const QStringList& valori,
                                   const QStringList& colonne, bool codice, bool silenziosa) {
  const bool memorizza = codice && attivo_;
  QHash<QStringList, Lettura_Codice>* perValori = nullptr;
  if (memorizza) {
    for (Letture_Tabella& t : letture_)
      if (t.tabella == tabella && t.chiavi == chiavi && t.colonne == colonne) {
        perValori = &t.perValori;
        break;
      }
    if (perValori == nullptr) {
      letture_.push_back({tabella, chiavi, colonne, {}});
      perValori = &letture_.back().perValori;
    }
    const auto trovata = perValori->constFind(valori);
    if (trovata != perValori->constEnd()) return *trovata;
  }

  ++queryEseguite_;
  Lettura_Codice lettura(Leggi_Colonne(connessione, tabella, chiavi, valori, colonne));
  if (memorizza && (silenziosa || lettura.completa())) perValori->insert(valori, lettura);
  return lettura;
}

const Righe_Per_Chiave* Memo_Letture::righe(platform::db::Connessione& connessione, const QString& sql,
                                            const QVariantList& valori, int segni, int chiavi, bool piega) {
  if (!attivo_ || chiavi < 1) return nullptr;
  // The values as text, as the database compares the parameters: those of a read asked again,
  // perhaps with hundreds of codes for each of as many owners, compared one by one without a list.
  for (const Gruppo_Letto& g : gruppi_)
    if (g.chiavi == chiavi && g.segni == segni && g.piega == piega && stessiTesti(g.valori, valori) &&
        g.sql == sql)
      return g.gruppo.get();
  QStringList testi;
  testi.reserve(valori.size());
  for (const QVariant& v : valori) testi.append(platform::text::valueToText(v));

  std::shared_ptr<const Righe_Per_Chiave> gruppo;
  try {
    ++queryEseguite_;
    platform::db::Recordset tutte = connessione.query(sql, valori);
    // Fewer than a key, the marks and one field: not rows this memory can answer for.
    if (tutte.fieldCount() >= chiavi + segni + 1)
      gruppo = std::make_shared<const Righe_Per_Chiave>(std::move(tutte), segni, chiavi, piega);
  } catch (const std::exception&) {
    // Kept as nothing: each owner's own read meets the error and reports it.
  }
  gruppi_.push_back({sql, std::move(testi), segni, chiavi, piega, gruppo});
  return gruppo.get();
}

Memo_Letture& memo_letture(platform::Ambiente& ambiente) {
  return ambiente.stato<Memo_Letture>();
}

namespace {

// The comparison of `colonne` as the CREATE statement `creazione` declares them.
Confronto_Colonne confrontoDichiarato(const QString& creazione, std::initializer_list<const char*> colonne) {
  namespace dialect = platform::db::dialect;
  Confronto_Colonne risposta;
  bool esatte = false;
  bool piegate = false;
  int i = 0;
  for (const char* colonna : colonne) {
    const QLatin1StringView nome(colonna);
    if (dialect::declaredAffinity(creazione, nome) == dialect::Affinity::Integer) {
      risposta.intere |= quint64(1) << i++;
      continue;
    }
    ++i;
    const std::optional<dialect::Collation> c = dialect::declaredTextCollation(creazione, nome);
    if (!c) return Confronto_Colonne{};
    (*c == dialect::Collation::NoCase ? piegate : esatte) = true;
  }
  if (esatte && piegate) return Confronto_Colonne{};
  risposta.confronto = piegate ? Confronto_Chiave::Piegato : Confronto_Chiave::Esatto;
  return risposta;
}

bool stesseColonne(const std::vector<QByteArray>& nomi, std::initializer_list<const char*> colonne) {
  if (nomi.size() != colonne.size()) return false;
  auto nome = nomi.begin();
  for (const char* colonna : colonne)
    if (*nome++ != colonna) return false;
  return true;
}

// The answers already worked out, for every connection and run: parsing a wide table's statement
// costs far more than reading it. Each run still reads the statement, and an answer is given again
// only for the very same text, so a table made anew (another collation, another type) is parsed
// anew, whatever database or connection it comes from.
class Confronti_Noti {
 public:
  Confronto_Colonne risposta(const QString& tabella, std::initializer_list<const char*> colonne,
                             const QString& creazione) {
    {
      const std::lock_guard<std::mutex> chiuso(mutex_);
      for (const Noto& n : noti_)
        if (n.tabella == tabella && stesseColonne(n.colonne, colonne) && n.creazione == creazione)
          return n.confronto;
    }
    Noto nuovo{tabella, {}, creazione, confrontoDichiarato(creazione, colonne)};
    for (const char* colonna : colonne) nuovo.colonne.emplace_back(colonna);
    const Confronto_Colonne confronto = nuovo.confronto;
    const std::lock_guard<std::mutex> chiuso(mutex_);
    // A few tables are asked about: past the bound the oldest answer gives way.
    if (noti_.size() >= kMassimo) noti_.erase(noti_.begin());
    noti_.push_back(std::move(nuovo));
    return confronto;
  }

 private:
  struct Noto {
    QString tabella;
    std::vector<QByteArray> colonne;
    QString creazione;
    Confronto_Colonne confronto;
  };
  static constexpr std::size_t kMassimo = 64;
  std::mutex mutex_;
  std::vector<Noto> noti_;
};

Confronto_Colonne confrontoChiavi(platform::db::Connessione& connessione, const QString& tabella,
                                  std::initializer_list<const char*> colonne) {
  if (colonne.size() > 64) return {};
  try {
    const std::optional<QString> creazione = platform::db::istruzioneCreazione(connessione, tabella);
    if (!creazione) return {};
    static Confronti_Noti noti;
    return noti.risposta(tabella, colonne, *creazione);
  } catch (const std::exception&) {
    return {};
  }
}

// The answers of the run, by table and key columns.
struct Confronti_Della_Corsa {
  struct Risposta {
    QString tabella;
    std::vector<QByteArray> colonne;
    Confronto_Colonne confronto;
  };
  std::vector<Risposta> risposte;
};

}  // namespace

Confronto_Colonne Confronto_Delle_Chiavi(platform::Ambiente& ambiente, const QString& tabella,
                                         std::initializer_list<const char*> colonne) {
  platform::db::Connessione& connessione = ambiente.connessione();
  if (!connessione.isSqliteEngine()) return {};
  auto* corsa = memo_letture(ambiente).dellaCorsa<Confronti_Della_Corsa>();
  if (!corsa) return confrontoChiavi(connessione, tabella, colonne);
  for (const Confronti_Della_Corsa::Risposta& r : corsa->risposte)
    if (r.tabella == tabella && stesseColonne(r.colonne, colonne)) return r.confronto;
  Confronti_Della_Corsa::Risposta r{tabella, {}, confrontoChiavi(connessione, tabella, colonne)};
  for (const char* colonna : colonne) r.colonne.emplace_back(colonna);
  corsa->risposte.push_back(std::move(r));
  return corsa->risposte.back().confronto;
}

bool Codici_Senza_Maiuscole(platform::Ambiente& ambiente, const QString& tabella, const char* colonna) {
  const Confronto_Colonne c = Confronto_Delle_Chiavi(ambiente, tabella, {colonna});
  return c.confronto == Confronto_Chiave::Piegato;
}

std::optional<Lettura_Codice> Dalla_Lettura_Di_Tutti(platform::Ambiente& ambiente, const QString& tabella,
                                                     const char* colonna, const QString& tutti,
                                                     const QString& codice, const QStringList& colonne) {
  Memo_Letture& memo = memo_letture(ambiente);
  if (!memo.attivo() || !Codici_Senza_Maiuscole(ambiente, tabella, colonna)) return std::nullopt;
  const Righe_Per_Chiave* righe = memo.righe(ambiente.connessione(), tutti);
  if (righe == nullptr) return std::nullopt;
  const QString chiave = platform::text::foldAscii(codice);
  if (!righe->conosce(chiave)) return std::nullopt;
  return righe->prima(chiave, colonne);
}

namespace {

bool chiaveNumerica(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
  }
}

}  // namespace

std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         const QString& tabella,
                                                         std::initializer_list<const char*> colonne,
                                                         const QVariantList& chiave,
                                                         const QVariantList& valori) {
  Memo_Letture& memo = memo_letture(ambiente);
  if (!memo.attivo()) return std::nullopt;
  const Confronto_Colonne risposta = Confronto_Delle_Chiavi(ambiente, tabella, colonne);
  if (risposta.confronto == Confronto_Chiave::Nessuno || qsizetype(colonne.size()) != chiave.size())
    return std::nullopt;
  for (qsizetype i = 0; i < chiave.size(); ++i) {
    if (risposta.intera(int(i)) && !chiaveNumerica(chiave[i])) return std::nullopt;
    // A Null or empty key: Null rows and empty ones come together in the read, which no keyed read
    // finds together.
    if (chiave[i].isNull() || platform::text::valueToText(chiave[i]).isEmpty()) return std::nullopt;
  }
  // The memory knows a read by the texts of its parameters, where Null and "" are one.
  for (const QVariant& v : valori)
    if (v.isNull()) return std::nullopt;
  const bool piega = risposta.confronto == Confronto_Chiave::Piegato;
  const Righe_Per_Chiave* righe =
      memo.righe(ambiente.connessione(), sql, valori, 0, int(colonne.size()), piega);
  if (!righe) return std::nullopt;
  QString testo = Righe_Per_Chiave::Chiave(chiave);
  if (piega) testo = platform::text::foldAscii(testo);
  if (!righe->conosce(testo) && righe->divise()) return std::nullopt;
  return righe->righe(testo);
}

}  // namespace output
