#include "textbooks/lettore_aie.h"

#include "platform/text/codec.h"
#include "shell/messaggi.h"

#include <QStringDecoder>

#include <optional>
#include <utility>

namespace textbooks {

namespace {

constexpr int kCampoPrezzo = 12;
constexpr int kCampoCodice = 6;
constexpr int kMassimoCampi = 20;
// The fields an adoption is made of, from the school's code to the optional flag; those after them
// are read and not used.
constexpr int kCampiAdozione = 15;

QString togliBlanchi(const QString& testo) {
  qsizetype inizio = 0;
  qsizetype fine = testo.size();
  while (inizio < fine && testo.at(inizio) == QLatin1Char(' ')) ++inizio;
  while (fine > inizio && testo.at(fine - 1) == QLatin1Char(' ')) --fine;
  return testo.mid(inizio, fine - inizio);
}

QString pulisciCampo(QString campo, int numero);

// The plain-ASCII characters `dati` (of one byte or of two) cleaned into one string made already
// trimmed and in capitals: the blanks and quotes around cut off, a quote inside a blank, the first
// comma of the price a point.
template <typename Carattere>
QString pulisciAscii(const Carattere* dati, qsizetype n, int numero) {
  const auto bianco = [](char16_t ch) { return ch == u' ' || ch == u'\''; };
  qsizetype inizio = 0;
  qsizetype fine = n;
  while (inizio < fine && bianco(char16_t(dati[inizio]))) ++inizio;
  while (fine > inizio && bianco(char16_t(dati[fine - 1]))) --fine;
  QString campo(fine - inizio, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(campo.data());
  bool virgola = numero != kCampoPrezzo;
  for (qsizetype k = inizio; k < fine; ++k) {
    char16_t ch = char16_t(dati[k]);
    if (ch == u'\'') {
      ch = u' ';
    } else if (ch >= u'a' && ch <= u'z') {
      ch = char16_t(ch - 0x20);
    } else if (ch == u',' && !virgola) {
      ch = u'.';
      virgola = true;
    }
    *out++ = ch;
  }
  return campo;
}

// The same cleaning straight from the line for a plain-ASCII field, the file's usual one: one string
// made, already trimmed and in capitals.
QString pulisciCampo(QStringView letto, int numero) {
  const char16_t* const dati = letto.utf16();
  const qsizetype n = letto.size();
  for (qsizetype k = 0; k < n; ++k)
    if (dati[k] >= 0x80) return pulisciCampo(letto.toString(), numero);
  return pulisciAscii(dati, n, numero);
}

// The same straight from the file's bytes when they are all ASCII (the same characters in either
// encoding): no decoded copy made first. Empty when some byte is not ASCII.
std::optional<QString> pulisciCampoAscii(QByteArrayView letto, int numero) {
  const char* const dati = letto.data();
  const qsizetype n = letto.size();
  for (qsizetype k = 0; k < n; ++k)
    if (static_cast<unsigned char>(dati[k]) >= 0x80) return std::nullopt;
  return pulisciAscii(reinterpret_cast<const unsigned char*>(dati), n, numero);
}

QString pulisciCampo(QString campo, int numero) {
  campo.replace(QLatin1Char('\''), QLatin1Char(' '));
  if (numero == kCampoPrezzo) {
    const qsizetype virgola = campo.indexOf(QLatin1Char(','));
    if (virgola >= 0) campo[virgola] = QLatin1Char('.');
  }
  return togliBlanchi(campo).toUpper();
}

// Digits with at most one decimal point, and at least one digit.
bool prezzoValido(const QString& prezzo) {
  int punti = 0;
  int cifre = 0;
  for (const QChar ch : prezzo) {
    if (ch == QLatin1Char('.')) {
      if (++punti > 1) return false;
    } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
      ++cifre;
    } else {
      return false;
    }
  }
  return cifre > 0;
}

bool rigaDecodificabile(const QString& riga) {
  for (const QChar ch : riga)
    if ((ch.unicode() < 0x20 || ch.unicode() >= 0x7F) && ch != QLatin1Char('\t') && ch != QLatin1Char('\r') &&
        ch != QLatin1Char('\n') && ch.category() == QChar::Other_Control)
      return false;
  return true;
}

bool rigaVuota(const QString& riga) {
  for (const QChar ch : riga)
    if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t')) return false;
  return true;
}

// Where field `campo` (from 1) of a line lies in it; an empty view when the line has fewer fields.
// Fields past the 20th are dropped.
QByteArrayView campoDellaRiga(QByteArrayView riga, int campo) {
  qsizetype inizio = 0;
  for (int n = 1; n < campo; ++n) {
    const qsizetype tab = riga.indexOf('\t', inizio);
    if (tab < 0) return {};
    inizio = tab + 1;
  }
  const qsizetype tab = riga.indexOf('\t', inizio);
  return riga.sliced(inizio, (tab < 0 ? riga.size() : tab) - inizio);
}

bool haCampo(QByteArrayView riga, int campo) {
  qsizetype tab = -1;
  for (int n = 1; n < campo; ++n)
    if ((tab = riga.indexOf('\t', tab + 1)) < 0) return false;
  return true;
}

}  // namespace

Slot_AIE::Slot_AIE(QByteArray file, qsizetype inizio, qsizetype lunghezza, bool utf8)
    : file_(std::move(file)), inizio_(inizio), lunghezza_(lunghezza), utf8_(utf8) {}

QString Slot_AIE::operator[](std::size_t n) const {
  for (const auto& [slot, testo] : impostati_)
    if (std::size_t(slot) == n) return testo;
  if (n < 1 || n > 19 || file_.isEmpty()) return QString();
  const QByteArrayView riga(file_.constData() + inizio_, lunghezza_);
  int campo = int(n) <= 8 ? int(n) : int(n) + 1;
  if (n == 19) campo = haCampo(riga, kMassimoCampi) ? kMassimoCampi : 9;
  if (!haCampo(riga, campo)) return QString();
  const QByteArrayView byte = campoDellaRiga(riga, campo);
  if (std::optional<QString> ascii = pulisciCampoAscii(byte, campo)) return std::move(*ascii);
  const QString testo = utf8_ ? QString::fromUtf8(byte) : platform::text::fromWindows1252(byte);
  return pulisciCampo(QStringView(testo), campo);
}

std::array<QString, 20> Slot_AIE::Tutti() const {
  std::array<QString, 20> slot;
  if (!file_.isEmpty()) {
    const QByteArrayView riga(file_.constData() + inizio_, lunghezza_);
    qsizetype inizio = 0;
    for (int campo = 1; campo <= kMassimoCampi; ++campo) {
      const qsizetype tab = riga.indexOf('\t', inizio);
      const QByteArrayView byte = riga.sliced(inizio, (tab < 0 ? riga.size() : tab) - inizio);
      // Field 9 goes to slot 19, a 20th field over it; fields 10 to 19 to the slot before their number.
      const int n = campo <= 8 ? campo : (campo == 9 || campo == 20 ? 19 : campo - 1);
      if (std::optional<QString> ascii = pulisciCampoAscii(byte, campo)) {
        slot[std::size_t(n)] = std::move(*ascii);
      } else {
        const QString testo = utf8_ ? QString::fromUtf8(byte) : platform::text::fromWindows1252(byte);
        slot[std::size_t(n)] = pulisciCampo(QStringView(testo), campo);
      }
      if (tab < 0) break;
      inizio = tab + 1;
    }
  }
  for (const auto& [n, testo] : impostati_)
    if (n >= 0 && n < 20) slot[std::size_t(n)] = testo;
  return slot;
}

void Slot_AIE::Imposta(std::size_t n, QString testo) {
  for (auto& [slot, valore] : impostati_)
    if (std::size_t(slot) == n) {
      valore = std::move(testo);
      return;
    }
  impostati_.emplaceBack(int(n), std::move(testo));
}

void Slot_AIE::Imposta(const Valori& valori) {
  if (impostati_.isEmpty()) {
    impostati_ = valori;
    return;
  }
  for (const auto& [slot, testo] : valori) Imposta(std::size_t(slot), testo);
}

QString Chiave_Classe_AIE(const Riga_AIE& riga) {
  return riga.Slot[2] + riga.Slot[3] + riga.Slot[4];
}

Lettura_AIE Leggi_Righe_AIE(const QByteArray& contenuto, const QString& nome,
                            const std::function<bool(qsizetype, qsizetype)>& avanzamento) {
  Lettura_AIE esito;
  const bool utf8 = contenuto.startsWith(QByteArrayView("\xEF\xBB\xBF", 3));
  const QString inizioMessaggio = QStringLiteral("Il file ") + nome + QStringLiteral(" alla riga");
  const QString nessuno = QStringLiteral(". Nessun libro è stato importato.");

  qsizetype inizio = utf8 ? 3 : 0;
  int numero = 0;
  QString riga;
  while (inizio < contenuto.size()) {
    qsizetype fine = contenuto.indexOf('\n', inizio);
    const bool conFine = fine >= 0;
    if (fine < 0) fine = contenuto.size();
    const qsizetype inizioRiga = inizio;
    QByteArrayView byte(contenuto.constData() + inizio, fine - inizio);
    inizio = fine + 1;
    ++numero;
    if (avanzamento && numero % 1000 == 0 && !avanzamento(inizio, contenuto.size())) {
      esito = Lettura_AIE{};
      esito.Interrotta = true;
      return esito;
    }
    if (byte.endsWith('\r')) byte.chop(1);

    bool decodificata = true;
    if (utf8) {
      QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      riga = decoder(byte);
      decodificata = !decoder.hasError();
    } else {
      riga = platform::text::fromWindows1252(byte);
    }
    if (!decodificata || !rigaDecodificabile(riga)) {
      esito.Righe.clear();
      esito.Errore =
          inizioMessaggio + shell::Str(numero) + QStringLiteral(" contiene caratteri non validi") + nessuno;
      return esito;
    }
    if (riga.startsWith(QLatin1String("COD. MIN.LE")) || rigaVuota(riga)) continue;

    QStringView resto(riga);
    QStringView prezzoLetto;
    QString codice;
    QString prezzo;
    int campi = 0;
    for (int n = 1;; ++n) {
      const qsizetype tab = resto.indexOf(QLatin1Char('\t'));
      const QStringView campo = tab < 0 ? resto : resto.left(tab);
      if (n > kMassimoCampi) {
        if (esito.Avviso_Campi.isEmpty())
          esito.Avviso_Campi = inizioMessaggio + shell::Str(numero) +
                               QStringLiteral(" ha più di 20 campi: i campi in più sono ignorati.");
        break;
      }
      campi = n;
      if (n == kCampoCodice) codice = pulisciCampo(campo, n);
      if (n == kCampoPrezzo) {
        prezzo = pulisciCampo(campo, n);
        prezzoLetto = campo;
      }
      if (tab < 0) break;
      resto = resto.mid(tab + 1);
    }
    // A line may hold fewer fields; but a last line without its line end that stops short of an
    // adoption's fields is what a copy cut in the middle of it leaves.
    if (!conFine && campi < kCampiAdozione) {
      esito.Righe.clear();
      esito.Errore =
          inizioMessaggio + shell::Str(numero) + QStringLiteral(" si interrompe dopo") + shell::Str(campi) +
          QStringLiteral(" dei") + shell::Str(kCampiAdozione) +
          QStringLiteral(" campi di un'adozione, senza fine riga: la copia del file è incompleta") + nessuno;
      return esito;
    }
    if (codice.isEmpty()) {
      esito.Righe.clear();
      esito.Errore =
          inizioMessaggio + shell::Str(numero) + QStringLiteral(" non riporta il codice del libro") + nessuno;
      return esito;
    }
    if (!prezzo.isEmpty() && !prezzoValido(prezzo)) {
      esito.Righe.clear();
      esito.Errore = inizioMessaggio + shell::Str(numero) +
                     QStringLiteral(" riporta un prezzo non valido <") + prezzoLetto.toString() +
                     QStringLiteral(">") + nessuno;
      return esito;
    }
    esito.Righe.emplaceBack(Riga_AIE{numero, Slot_AIE(contenuto, inizioRiga, byte.size(), utf8)});
  }
  if (!esito.Errore.isEmpty()) esito.Avviso_Campi.clear();
  return esito;
}

}  // namespace textbooks
