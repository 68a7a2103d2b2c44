#include "returns/monthly/elementi_xml.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "platform/text/textfile.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>

namespace returns::monthly {

namespace {

const QString& sezione(int Tp_Tb) {
  static const QString emens = QStringLiteral("TABELLA ELEMENTI EMENS");
  static const QString dma = QStringLiteral("TABELLA ELEMENTI DMA");
  static const QString liquidazioni = QStringLiteral("TABELLA ELEMENTI EXPORT LIQUIDAZIONI");
  static const QString pre1996 = QStringLiteral("TABELLA ELEMENTI PRE1996");
  static const QString accessori = QStringLiteral("TABELLA ELEMENTI COMPETENZE ACCESSORIE");
  static const QString stipendi = QStringLiteral("TABELLA ELEMENTI STIPENDI SUPPLENTI");
  switch (Tp_Tb) {
    case Tabella_Emens: return emens;
    case Tabella_Liquidazioni: return liquidazioni;
    case Tabella_Pre1996: return pre1996;
    case Tabella_Cu_Accessori: return accessori;
    case Tabella_Cu_Stipendi: return stipendi;
    default: return dma;
  }
}

// The XML declaration that opens the files of the liquidation sections.
bool dichiarazioneXml(const QString& nome) {
  return nome.startsWith(QLatin1String("?xml ")) && nome.endsWith(QLatin1Char('?')) &&
         !nome.contains(QLatin1Char('<')) && !nome.contains(QLatin1Char('>'));
}

QHash<QString, QString> leggiSezione(const QString& file, int Tp_Tb) {
  QHash<QString, QString> nomi;
  // The section's keys and values from one reading: a lookup per key went over the section again.
  for (const auto& [chiave, valore] : platform::ini::entries(file, sezione(Tp_Tb))) {
    const QString codice = chiave.trimmed();
    // The first of two keys of the same code counts, as the settings reader has it.
    if (!nomi.contains(codice)) nomi.insert(codice, valore);
  }
  return nomi;
}

// An XML element name: a letter or "_", then letters, digits, "_", "-" and ".".
bool nomeXml(const QString& nome) {
  if (nome.isEmpty() || !(nome.front().isLetter() || nome.front() == QLatin1Char('_'))) return false;
  for (const QChar c : nome)
    if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
      return false;
  return true;
}

// A vocabulary that a disk or an editor has damaged would name the elements of the returns wrongly
// or not at all: every line is blank, a comment, a section or a key, and in the two sections of
// the returns a key names an XML element (or nothing); the first other line is named.
void verificaVocabolario(const QString& file, const platform::text::TextLines& righe) {
  bool nostra = false;
  bool conDichiarazione = false;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    const QString riga = righe.line(i).trimmed();
    if (riga.isEmpty() || riga.startsWith(QLatin1Char(';'))) continue;
    bool buona = false;
    if (riga.startsWith(QLatin1Char('['))) {
      const qsizetype chiusa = riga.lastIndexOf(QLatin1Char(']'));
      buona = chiusa > 0;
      const QString nome = riga.mid(1, chiusa - 1).trimmed();
      conDichiarazione = nome.compare(sezione(Tabella_Liquidazioni), Qt::CaseInsensitive) == 0 ||
                         nome.compare(sezione(Tabella_Pre1996), Qt::CaseInsensitive) == 0;
      nostra = conDichiarazione || nome.compare(sezione(Tabella_Emens), Qt::CaseInsensitive) == 0 ||
               nome.compare(sezione(Tabella_Dma), Qt::CaseInsensitive) == 0;
    } else if (const qsizetype uguale = riga.indexOf(QLatin1Char('=')); uguale > 0) {
      const QString nome = riga.mid(uguale + 1).trimmed();
      buona =
          !nostra || nome.isEmpty() || nomeXml(nome) ||
          (conDichiarazione && riga.left(uguale).trimmed() == QLatin1String("001") && dichiarazioneXml(nome));
    }
    if (!buona)
      throw platform::Errore(platform::codici::FormatoFileNonValido,
                             QStringLiteral("Il file <%1> è danneggiato: la riga <%2> non è un elemento del "
                                            "vocabolario.")
                                 .arg(QDir::toNativeSeparators(file))
                                 .arg(i + 1),
                             file);
  }
}

// The number of a code of exactly three ASCII digits; -1 for any other code.
int numeroCodice(const QString& codice) {
  if (codice.size() != 3) return -1;
  // Read as plain UTF-16 units: every line of a return asks it.
  const char16_t* c = reinterpret_cast<const char16_t*>(codice.constData());
  int n = 0;
  for (const char16_t* const fine = c + 3; c != fine; ++c) {
    if (*c < u'0' || *c > u'9') return -1;
    n = n * 10 + (*c - u'0');
  }
  return n;
}

}  // namespace

Vocabolario_Emens Vocabolario_Emens::Leggi(const QString& file) {
  Vocabolario_Emens v;
  if (!QFileInfo(file).isFile()) return v;
  // The last vocabulary read, with the digest of the bytes it was read from: a run reads the file
  // again and takes that vocabulary while its bytes are the same, so a file changed on disk is read
  // anew. Checking and parsing its sections cost a run more than reading it.
  struct Ultimo {
    QString file;
    QByteArray impronta;
    Vocabolario_Emens vocabolario;
  };
  static std::mutex guardia;
  static std::optional<Ultimo> ultimo;
  QByteArray contenuto;
  bool letto = false;
  if (QFile f(file); f.open(QIODevice::ReadOnly)) {
    contenuto = f.readAll();
    letto = f.error() == QFileDevice::NoError;
  }
  const QByteArray impronta =
      letto ? QCryptographicHash::hash(contenuto, QCryptographicHash::Sha256) : QByteArray();
  if (letto) {
    const std::lock_guard<std::mutex> blocco(guardia);
    if (ultimo && ultimo->file == file && ultimo->impronta == impronta) return ultimo->vocabolario;
  }
  // The lines checked from the bytes read, each decoded as it is looked at; a file that could not be
  // read is read again for the reason of its error.
  verificaVocabolario(file, letto
                                ? platform::text::TextLines(std::move(contenuto),
                                                            platform::text::TextLines::Encoding::Windows1252)
                                : platform::text::TextLines::read(file));
  v.emens_ = leggiSezione(file, Tabella_Emens);
  v.dma_ = leggiSezione(file, Tabella_Dma);
  v.liquidazioni_ = leggiSezione(file, Tabella_Liquidazioni);
  v.pre1996_ = leggiSezione(file, Tabella_Pre1996);
  for (int t : {Tabella_Emens, Tabella_Dma, Tabella_Liquidazioni, Tabella_Pre1996}) v.indicizza(t);
  if (letto) {
    const std::lock_guard<std::mutex> blocco(guardia);
    ultimo = Ultimo{file, impronta, v};
  }
  return v;
}

Vocabolario_Emens Vocabolario_Emens::Leggi_Installazione(platform::Ambiente& ambiente, bool* letto) {
  if (letto != nullptr) *letto = true;
  try {
    return Leggi(File_Elementi(ambiente));
  } catch (const platform::Errore& e) {
    if (letto != nullptr) *letto = false;
    // The reason, when there is one of its own, follows the message: a damaged file names its line.
    QString testo =
        QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) + QStringLiteral("Prepara_File");
    if (e.descrizione() != platform::descrizioneErrore(e.numero())) testo += shell::ACapo + e.descrizione();
    ambiente.host().messageBox(testo);
    return {};
  }
}

Vocabolario_Emens Vocabolario_Emens::Leggi_Cedolino_Unico(const QString& file) {
  Vocabolario_Emens v;
  if (!QFileInfo(file).isFile()) return v;
  v.cu_accessori_ = leggiSezione(file, Tabella_Cu_Accessori);
  v.cu_stipendi_ = leggiSezione(file, Tabella_Cu_Stipendi);
  for (int t : {Tabella_Cu_Accessori, Tabella_Cu_Stipendi}) v.indicizza(t);
  return v;
}

Vocabolario_Emens Vocabolario_Emens::Leggi_Cedolino_Unico(platform::Ambiente& ambiente) {
  return Leggi_Cedolino_Unico(File_Elementi(ambiente));
}

QHash<QString, QString>& Vocabolario_Emens::nomiSezione(int Tp_Tb) {
  switch (Tp_Tb) {
    case Tabella_Emens: return emens_;
    case Tabella_Liquidazioni: return liquidazioni_;
    case Tabella_Pre1996: return pre1996_;
    case Tabella_Cu_Accessori: return cu_accessori_;
    case Tabella_Cu_Stipendi: return cu_stipendi_;
    default: return dma_;
  }
}

const QHash<QString, QString>& Vocabolario_Emens::nomiSezione(int Tp_Tb) const {
  return const_cast<Vocabolario_Emens*>(this)->nomiSezione(Tp_Tb);
}

Vocabolario_Emens::Per_Numero& Vocabolario_Emens::perNumero(int Tp_Tb) {
  switch (Tp_Tb) {
    case Tabella_Emens: return perNumero_[0];
    case Tabella_Liquidazioni: return perNumero_[2];
    case Tabella_Pre1996: return perNumero_[3];
    case Tabella_Cu_Accessori: return perNumero_[4];
    case Tabella_Cu_Stipendi: return perNumero_[5];
    default: return perNumero_[1];
  }
}

const Vocabolario_Emens::Per_Numero& Vocabolario_Emens::perNumero(int Tp_Tb) const {
  return const_cast<Vocabolario_Emens*>(this)->perNumero(Tp_Tb);
}

void Vocabolario_Emens::indicizza(int Tp_Tb) {
  std::vector<QString>& nomi = perNumero(Tp_Tb).nomi;
  nomi.clear();
  const QHash<QString, QString>& sezione = nomiSezione(Tp_Tb);
  for (auto it = sezione.constBegin(); it != sezione.constEnd(); ++it) {
    const int n = numeroCodice(it.key());
    if (n < 0) continue;
    if (nomi.empty()) nomi.resize(1000);
    nomi[std::size_t(n)] = it.value();
  }
}

QString Vocabolario_Emens::Nome(int Tp_Tb, const QString& codice) const {
  return nomiSezione(Tp_Tb).value(codice);
}

const QString* Vocabolario_Emens::Nome_Trovato(int Tp_Tb, const QString& codice) const {
  if (const int n = numeroCodice(codice); n >= 0) {
    const std::vector<QString>& perNumero = this->perNumero(Tp_Tb).nomi;
    if (perNumero.empty()) return nullptr;
    const QString& nome = perNumero[std::size_t(n)];
    return nome.isEmpty() ? nullptr : &nome;
  }
  const QHash<QString, QString>& nomi = nomiSezione(Tp_Tb);
  const auto trovato = nomi.constFind(codice);
  return trovato == nomi.constEnd() || trovato->isEmpty() ? nullptr : &*trovato;
}

void Vocabolario_Emens::Imposta(int Tp_Tb, const QString& codice, const QString& nome) {
  nomiSezione(Tp_Tb).insert(codice, nome);
  indicizza(Tp_Tb);
  serie_ = nuovaSerie();
}

std::uint64_t Vocabolario_Emens::nuovaSerie() {
  static std::atomic<std::uint64_t> ultima{0};
  return ++ultima;
}

QString File_Elementi(platform::Ambiente& ambiente) {
  const QString cartella = shell::globali(ambiente).Path_Programma;
  return platform::paths::findCaseInsensitive(
      QDir(cartella).filePath(QString::fromLatin1(Nome_File_Elementi)));
}

void Crea_Riga_Emens(const Vocabolario_Emens& vocabolario, int Tp_Tb, const QString& Cod_El, int Tp_El,
                     int Ind_El, const QString& Val_El, QString& Riga_El, const QString& Composizione) {
  Riga_El.clear();
  Accoda_Riga_Emens(vocabolario, Tp_Tb, Cod_El, Tp_El, Ind_El, Val_El, Riga_El, Composizione);
}

void Accoda_Riga_Emens(const Vocabolario_Emens& vocabolario, int Tp_Tb, const QString& Cod_El, int Tp_El,
                       int Ind_El, const QString& Val_El, QString& testo, const QString& Composizione,
                       QLatin1StringView fine) {
  const QString* trovato = vocabolario.Nome_Trovato(Tp_Tb, Cod_El);
  if (trovato == nullptr) {
    testo += fine;
    return;
  }
  const QStringView nome = *trovato;
  // The line is built in place, its length known first and its characters copied once: the returns
  // write thousands of them.
  const qsizetype rientro = qMax(Ind_El, 0);
  // The attribute of kinds 3 to 7 and its value.
  QLatin1String chiave;
  QStringView valore;
  switch (Tp_El) {
    case Tag_Elimina:
      chiave = QLatin1String("Elimina");
      valore = u"S";
      break;
    case Tag_Tipo:
      chiave = QLatin1String("Tipo");
      valore = u"1";
      break;
    case Tag_Composizione:
      chiave = QLatin1String("Composizione");
      valore = Composizione;
      break;
    case Tag_Giorno:
      chiave = QLatin1String("GG");
      valore = Val_El;
      break;
    case Tag_Causale:
      chiave = QLatin1String("CausaleVariazione");
      valore = Val_El;
      break;
    default: break;
  }
  qsizetype lunghezza = rientro + fine.size();
  switch (Tp_El) {
    case Tag_Apertura: lunghezza += nome.size() + 2; break;
    case Tag_Valore: lunghezza += 2 * nome.size() + Val_El.size() + 5; break;
    case Tag_Chiusura: lunghezza += nome.size() + 3; break;
    case Tag_Elimina:
    case Tag_Tipo:
    case Tag_Composizione:
    case Tag_Giorno:
    case Tag_Causale: lunghezza += nome.size() + chiave.size() + valore.size() + 6; break;
    default: break;
  }
  // A text that grows line by line keeps its own growth; a single line gets its room at once.
  if (testo.isEmpty()) testo.reserve(lunghezza + Composizione.size() + 24);
  const qsizetype da = testo.size();
  testo.resize(da + lunghezza);
  // Written as plain UTF-16 units, one character a step, with nothing called for each.
  char16_t* p = reinterpret_cast<char16_t*>(testo.data()) + da;
  const auto latino = [&p](QLatin1String t) {
    const char* c = t.data();
    for (const char* const fine = c + t.size(); c != fine; ++c)
      *p++ = char16_t(static_cast<unsigned char>(*c));
  };
  const auto copia = [&p](QStringView t) {
    const qsizetype n = t.size();
    if (n > 0) std::memcpy(p, t.utf16(), std::size_t(n) * sizeof(char16_t));
    p += n;
  };
  for (qsizetype i = 0; i < rientro; ++i) *p++ = u'\t';
  switch (Tp_El) {
    case Tag_Apertura:
      *p++ = u'<';
      copia(nome);
      *p++ = u'>';
      break;
    case Tag_Valore:
      *p++ = u'<';
      copia(nome);
      *p++ = u'>';
      copia(Val_El);
      *p++ = u'<';
      *p++ = u'/';
      copia(nome);
      *p++ = u'>';
      break;
    case Tag_Chiusura:
      *p++ = u'<';
      *p++ = u'/';
      copia(nome);
      *p++ = u'>';
      break;
    case Tag_Elimina:
    case Tag_Tipo:
    case Tag_Composizione:
    case Tag_Giorno:
    case Tag_Causale:
      *p++ = u'<';
      copia(nome);
      *p++ = u' ';
      latino(chiave);
      *p++ = u'=';
      *p++ = u'"';
      copia(valore);
      *p++ = u'"';
      *p++ = u'>';
      break;
    default: break;
  }
  latino(fine);
  Q_ASSERT(p == reinterpret_cast<const char16_t*>(testo.constData()) + testo.size());
}

}  // namespace returns::monthly
