#include "support/scrittura_xls.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace support {

namespace {

void u8(QByteArray& b, unsigned v) {
  b.append(char(v & 0xFF));
}
void u16(QByteArray& b, unsigned v) {
  u8(b, v);
  u8(b, v >> 8);
}
void u32(QByteArray& b, std::uint32_t v) {
  u16(b, v & 0xFFFF);
  u16(b, v >> 16);
}
void poni32(QByteArray& b, qsizetype dove, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[dove + i] = char((v >> (8 * i)) & 0xFF);
}

// ---- The records of the workbook stream -------------------------------------------------------

constexpr unsigned kBof = 0x0809;
constexpr unsigned kEof = 0x000A;
constexpr unsigned kCodepage = 0x0042;
constexpr unsigned kBoundsheet = 0x0085;
constexpr unsigned kSst = 0x00FC;
constexpr unsigned kContinue = 0x003C;
constexpr unsigned kDimension = 0x0200;
constexpr unsigned kRow = 0x0208;
constexpr unsigned kLabelSst = 0x00FD;
constexpr unsigned kWindow2 = 0x023E;
// The most bytes a record holds after its header; more goes into CONTINUE records.
constexpr qsizetype kDatiRecord = 8224;

void record(QByteArray& flusso, unsigned tipo, const QByteArray& dati) {
  u16(flusso, tipo);
  u16(flusso, unsigned(dati.size()));
  flusso += dati;
}

QByteArray bof(unsigned tipo) {
  QByteArray d;
  u16(d, 0x0600);  // BIFF8
  u16(d, tipo);    // 0x0005 the workbook's globals, 0x0010 a worksheet
  u16(d, 0x0DBB);  // build
  u16(d, 0x07CC);  // year
  u32(d, 0);       // file history
  u32(d, 0x0006);  // lowest version that reads it
  return d;
}

bool conCaratteriAlti(const QString& testo) {
  return std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.unicode() > 0xFF; });
}

void caratteri(QByteArray& b, const QString& testo, qsizetype da, qsizetype quanti, bool alti) {
  for (qsizetype i = da; i < da + quanti; ++i) {
    const unsigned c = testo.at(i).unicode();
    if (alti)
      u16(b, c);
    else
      u8(b, c);
  }
}

// The shared string table, split into a SST record and as many CONTINUE records as it takes: a
// string's length and flags never cross a record's end; its characters may, and the next record
// then begins with the flags byte again.
class Tabella_Stringhe {
 public:
  explicit Tabella_Stringhe(QByteArray& flusso) : flusso_(flusso) {
    // How many cells refer to the table and how many texts it holds: set by fine().
    u32(corrente_, 0);
    u32(corrente_, 0);
  }
  void aggiungi(const QString& testo) {
    const bool alti = conCaratteriAlti(testo);
    const qsizetype largo = alti ? 2 : 1;
    const qsizetype n = std::min<qsizetype>(testo.size(), 0xFFFF);
    if (kDatiRecord - corrente_.size() < 3 + (n > 0 ? largo : 0)) chiudi();
    u16(corrente_, unsigned(n));
    u8(corrente_, alti ? 1 : 0);
    qsizetype fatti = 0;
    while (fatti < n) {
      qsizetype posto = (kDatiRecord - corrente_.size()) / largo;
      if (posto == 0) {
        chiudi();
        u8(corrente_, alti ? 1 : 0);
        posto = (kDatiRecord - 1) / largo;
      }
      const qsizetype k = std::min(posto, n - fatti);
      caratteri(corrente_, testo, fatti, k, alti);
      fatti += k;
    }
  }
  void fine(std::uint32_t celle, std::uint32_t testi) {
    if (!corrente_.isEmpty()) chiudi();
    poni32(flusso_, inizio_, celle);
    poni32(flusso_, inizio_ + 4, testi);
  }

 private:
  void chiudi() {
    if (primo_) inizio_ = flusso_.size() + 4;
    record(flusso_, primo_ ? kSst : kContinue, corrente_);
    primo_ = false;
    corrente_.clear();
  }
  QByteArray& flusso_;
  QByteArray corrente_;
  bool primo_ = true;
  qsizetype inizio_ = 0;
};

// Texts of up to this many characters are put in the table once and shared by every cell that holds
// them, as a spreadsheet does; a longer one is put in again for each cell (a sheet's long texts are
// seldom the same, and the writer then keeps no copy of them).
constexpr qsizetype kTestoCondiviso = 64;

QByteArray flussoWorkbook(const QString& foglio, int righe, const Riga_Xls& riga) {
  righe = std::clamp(righe, 0, Righe_Xls_Massime);
  QByteArray flusso;
  record(flusso, kBof, bof(0x0005));
  {
    QByteArray d;
    u16(d, 1200);  // the texts are Unicode
    record(flusso, kCodepage, d);
  }
  qsizetype posizioneFoglio = 0;
  {
    QByteArray d;
    u32(d, 0);  // where the sheet begins, set below
    u8(d, 0);   // visible
    u8(d, 0);   // a worksheet
    const QString nome = foglio.left(31);
    const bool alti = conCaratteriAlti(nome);
    u8(d, unsigned(nome.size()));
    u8(d, alti ? 1 : 0);
    caratteri(d, nome, 0, nome.size(), alti);
    posizioneFoglio = flusso.size() + 4;
    record(flusso, kBoundsheet, d);
  }
  // First pass: the table of the texts, the one of each cell in order, and the sheet's extent.
  std::vector<std::uint32_t> indici;
  int ultimaRiga = -1;
  int colonne = 0;
  {
    Tabella_Stringhe sst(flusso);
    QHash<QString, std::uint32_t> condivisi;
    std::uint32_t testi = 0;
    for (int r = 0; r < righe; ++r) {
      const QStringList t = riga(r);
      for (qsizetype c = 0; c < std::min<qsizetype>(t.size(), Colonne_Xls_Massime); ++c) {
        const QString& testo = t.at(c);
        if (testo.isEmpty()) continue;
        ultimaRiga = r;
        colonne = std::max(colonne, int(c) + 1);
        if (testo.size() <= kTestoCondiviso) {
          const auto dove = condivisi.constFind(testo);
          if (dove != condivisi.cend()) {
            indici.push_back(*dove);
            continue;
          }
          condivisi.insert(testo, testi);
          indici.push_back(testi);
        } else {
          indici.push_back(testi);
        }
        sst.aggiungi(testo);
        ++testi;
      }
    }
    sst.fine(std::uint32_t(indici.size()), testi);
  }
  record(flusso, kEof, {});

  poni32(flusso, posizioneFoglio, std::uint32_t(flusso.size()));
  record(flusso, kBof, bof(0x0010));
  {
    QByteArray d;
    u32(d, 0);
    u32(d, std::uint32_t(ultimaRiga + 1));
    u16(d, 0);
    u16(d, unsigned(colonne));
    u16(d, 0);
    record(flusso, kDimension, d);
  }
  // Second pass: the rows, a block of 32 at a time (their ROW records, then their cells).
  std::size_t cella = 0;
  for (int blocco = 0; blocco <= ultimaRiga; blocco += 32) {
    const int fineBlocco = std::min(ultimaRiga + 1, blocco + 32);
    std::vector<QStringList> testi;
    for (int r = blocco; r < fineBlocco; ++r) testi.push_back(riga(r));
    for (int r = blocco; r < fineBlocco; ++r) {
      const QStringList& t = testi[std::size_t(r - blocco)];
      int prima = -1, dopo = 0;
      for (qsizetype c = 0; c < std::min<qsizetype>(t.size(), Colonne_Xls_Massime); ++c) {
        if (t.at(c).isEmpty()) continue;
        if (prima < 0) prima = int(c);
        dopo = int(c) + 1;
      }
      if (prima < 0) continue;
      QByteArray d;
      u16(d, unsigned(r));
      u16(d, unsigned(prima));
      u16(d, unsigned(dopo));
      u16(d, 0x00FF);  // the default height
      u16(d, 0);
      u16(d, 0);
      u16(d, 0x0100);
      u16(d, 0x000F);
      record(flusso, kRow, d);
    }
    for (int r = blocco; r < fineBlocco; ++r) {
      const QStringList& t = testi[std::size_t(r - blocco)];
      for (qsizetype c = 0; c < std::min<qsizetype>(t.size(), Colonne_Xls_Massime); ++c) {
        if (t.at(c).isEmpty()) continue;
        QByteArray d;
        u16(d, unsigned(r));
        u16(d, unsigned(c));
        u16(d, 0x000F);  // the default cell format
        u32(d, indici[cella++]);
        record(flusso, kLabelSst, d);
      }
    }
  }
  {
    QByteArray d;
    u16(d, 0x06B6);  // grid lines, headings, zeros shown, the first sheet selected
    u16(d, 0);
    u16(d, 0);
    u16(d, 64);
    u16(d, 0);
    u16(d, 0);
    u16(d, 0);
    u32(d, 0);
    record(flusso, kWindow2, d);
  }
  record(flusso, kEof, {});
  return flusso;
}

// ---- The compound file around it -------------------------------------------------------------

constexpr std::uint32_t kLibero = 0xFFFFFFFF;
constexpr std::uint32_t kFineCatena = 0xFFFFFFFE;
constexpr std::uint32_t kSettoreFat = 0xFFFFFFFD;
constexpr std::uint32_t kSettoreDifat = 0xFFFFFFFC;
constexpr std::uint32_t kNessuno = 0xFFFFFFFF;
constexpr qsizetype kSettore = 512;
constexpr qsizetype kMiniSettore = 64;
constexpr qsizetype kSogliaMini = 4096;
constexpr qsizetype kDifatNellaTesta = 109;

qsizetype settoriPer(qsizetype byte, qsizetype misura) {
  return (byte + misura - 1) / misura;
}

QByteArray voceCartella(const QString& nome, unsigned tipo, std::uint32_t figlio, std::uint32_t inizio,
                        std::uint32_t misura) {
  QByteArray d;
  for (const QChar c : nome) u16(d, c.unicode());
  d.append(QByteArray(64 - d.size(), '\0'));
  u16(d, unsigned(nome.isEmpty() ? 0 : 2 * (nome.size() + 1)));
  u8(d, tipo);
  u8(d, tipo == 0 ? 0 : 1);  // black
  u32(d, kNessuno);
  u32(d, kNessuno);
  u32(d, figlio);
  d.append(QByteArray(16 + 4 + 8 + 8, '\0'));
  u32(d, inizio);
  u32(d, misura);
  u32(d, 0);
  return d;
}

// Hands the compound file holding `flusso` to `scrivi`, piece after piece (the stream itself is not
// copied: a workbook of a hundred megabytes is written as it is).
void compound(const QByteArray& flusso, const std::function<void(QByteArrayView)>& scrivi,
              const QString& nomeFlusso = QStringLiteral("Workbook")) {
  const bool mini = flusso.size() < kSogliaMini;
  // The sectors in order: the stream (or the mini stream that holds it), the directory, the mini
  // FAT, then the FAT and the DIFAT sectors.
  const qsizetype settoriDati =
      mini ? settoriPer(settoriPer(flusso.size(), kMiniSettore) * kMiniSettore, kSettore)
           : settoriPer(flusso.size(), kSettore);
  const qsizetype settoriMiniFat = mini ? 1 : 0;
  const qsizetype primoCartella = settoriDati;
  const qsizetype primoMiniFat = primoCartella + 1;
  const qsizetype primoFat = primoMiniFat + settoriMiniFat;
  qsizetype fat = 1;
  qsizetype difat = 0;
  for (;;) {
    difat = fat > kDifatNellaTesta ? settoriPer(fat - kDifatNellaTesta, 127) : 0;
    if (fat * (kSettore / 4) >= primoFat + fat + difat) break;
    ++fat;
  }
  const qsizetype primoDifat = primoFat + fat;
  const qsizetype settori = primoDifat + difat;

  std::vector<std::uint32_t> tabella(std::size_t(fat * (kSettore / 4)), kLibero);
  const auto catena = [&tabella](qsizetype da, qsizetype quanti) {
    for (qsizetype i = 0; i < quanti; ++i)
      tabella[std::size_t(da + i)] = i + 1 < quanti ? std::uint32_t(da + i + 1) : kFineCatena;
  };
  catena(0, settoriDati);
  catena(primoCartella, 1);
  catena(primoMiniFat, settoriMiniFat);
  for (qsizetype i = 0; i < fat; ++i) tabella[std::size_t(primoFat + i)] = kSettoreFat;
  for (qsizetype i = 0; i < difat; ++i) tabella[std::size_t(primoDifat + i)] = kSettoreDifat;

  Q_UNUSED(settori);
  QByteArray file;
  file.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  file.append(QByteArray(16, '\0'));
  u16(file, 0x003E);
  u16(file, 0x0003);
  u16(file, 0xFFFE);
  u16(file, 9);
  u16(file, 6);
  file.append(QByteArray(6, '\0'));
  u32(file, 0);
  u32(file, std::uint32_t(fat));
  u32(file, std::uint32_t(primoCartella));
  u32(file, 0);
  u32(file, std::uint32_t(kSogliaMini));
  u32(file, mini ? std::uint32_t(primoMiniFat) : kFineCatena);
  u32(file, std::uint32_t(settoriMiniFat));
  u32(file, difat > 0 ? std::uint32_t(primoDifat) : kFineCatena);
  u32(file, std::uint32_t(difat));
  for (qsizetype i = 0; i < kDifatNellaTesta; ++i) u32(file, i < fat ? std::uint32_t(primoFat + i) : kLibero);

  // The stream's sectors.
  scrivi(file);
  scrivi(flusso);
  file = QByteArray(settoriDati * kSettore - flusso.size(), '\0');
  // The directory: the root, the stream, two unused entries.
  const std::uint32_t misuraMini =
      mini ? std::uint32_t(settoriPer(flusso.size(), kMiniSettore) * kMiniSettore) : 0;
  file += voceCartella(QStringLiteral("Root Entry"), 5, 1, mini ? 0 : kFineCatena, misuraMini);
  file += voceCartella(nomeFlusso, 2, kNessuno, 0, std::uint32_t(flusso.size()));
  file += voceCartella(QString(), 0, kNessuno, 0, 0);
  file += voceCartella(QString(), 0, kNessuno, 0, 0);
  if (mini) {
    const qsizetype minis = settoriPer(flusso.size(), kMiniSettore);
    for (qsizetype i = 0; i < kSettore / 4; ++i)
      u32(file, i < minis ? (i + 1 < minis ? std::uint32_t(i + 1) : kFineCatena) : kLibero);
  }
  for (const std::uint32_t v : tabella) u32(file, v);
  for (qsizetype s = 0; s < difat; ++s) {
    for (qsizetype i = 0; i < 127; ++i) {
      const qsizetype n = kDifatNellaTesta + s * 127 + i;
      u32(file, n < fat ? std::uint32_t(primoFat + n) : kLibero);
    }
    u32(file, s + 1 < difat ? std::uint32_t(primoDifat + s + 1) : kFineCatena);
  }
  scrivi(file);
}

}  // namespace

QByteArray Cartella_Xls(const QString& foglio, int righe, const Riga_Xls& riga) {
  QByteArray file;
  compound(flussoWorkbook(foglio, righe, riga), [&file](QByteArrayView pezzo) { file += pezzo; });
  return file;
}

QByteArray Cartella_Xls(const QString& foglio, const QList<QStringList>& righe) {
  return Cartella_Xls(foglio, int(righe.size()), [&righe](int r) { return righe.at(r); });
}

bool Scrivi_Xls(const QString& percorso, const QString& foglio, int righe, const Riga_Xls& riga) {
  const QByteArray flusso = flussoWorkbook(foglio, righe, riga);
  QFile f(percorso);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  bool scritto = true;
  compound(flusso, [&](QByteArrayView pezzo) {
    scritto = scritto && f.write(pezzo.data(), pezzo.size()) == pezzo.size();
  });
  return f.flush() && scritto;
}

QByteArray Compound_Xls(const QByteArray& flusso, const QString& nomeFlusso) {
  QByteArray file;
  compound(
      flusso, [&file](QByteArrayView pezzo) { file += pezzo; }, nomeFlusso);
  return file;
}

bool Scrivi_Xls(const QString& percorso, const QString& foglio, const QList<QStringList>& righe) {
  return Scrivi_Xls(percorso, foglio, int(righe.size()), [&righe](int r) { return righe.at(r); });
}

QStringList Intestazione_Sidi_Iscritti() {
  return {QStringLiteral("Progressivo"),
          QStringLiteral("Codice Scuola"),
          QStringLiteral("Anno Scolastico"),
          QStringLiteral("Anno Corso"),
          QStringLiteral("Indirizzo"),
          QStringLiteral("Tempo Scuola"),
          QStringLiteral("Codice Fiscale"),
          QStringLiteral("Cognome"),
          QStringLiteral("Nome"),
          QStringLiteral("Sesso"),
          QStringLiteral("Comune Nascita"),
          QStringLiteral("Data Nascita"),
          QStringLiteral("Cittadinanza"),
          QStringLiteral("Comune Residenza"),
          QStringLiteral("Provincia Residenza"),
          QStringLiteral("Indirizzo Residenza"),
          QStringLiteral("CAP")};
}

}  // namespace support
