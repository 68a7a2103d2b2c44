#include "prints/budget/letture_anno.h"

#include "platform/db/dialect.h"
#include "platform/db/tabelle.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"

#include <QHashFunctions>
#include <QMetaType>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <exception>
#include <numeric>
#include <vector>

namespace prints::budget::letture_anno {

namespace {

// The key columns of the records of `p` ("imp", "acc") in table `t`, with the number column `num`,
// as the reads order them.
QString chiaveOrdine(const QString& p, const QString& t, const QString& num) {
  return QStringLiteral("%2.fs_%1_sc, %2.fs_%1_anno, %2.%3, %2.fi_%1_prgcnt, %2.fs_%1_annoc").arg(p, t, num);
}
QString tabellaRecord(const QString& p) {
  return p == QLatin1String("imp") ? QStringLiteral("tb_cnt_imp") : QStringLiteral("tb_cnt_acc");
}
// School, year, number, progressive and competence year; the texts are the first two and the last.
Lettura conChiave(QString sql, const QString& p, const QString& num) {
  return {std::move(sql),
          {QStringLiteral("fs_%1_sc").arg(p), QStringLiteral("fs_%1_anno").arg(p), num,
           QStringLiteral("fi_%1_prgcnt").arg(p), QStringLiteral("fs_%1_annoc").arg(p)},
          {true, true, false, false, true}};
}

Lettura records(const QString& p) {
  const QString num = QStringLiteral("fi_%1_num").arg(p);
  return conChiave(QStringLiteral("SELECT ") + chiaveOrdine(p, QStringLiteral("k"), num) +
                       QStringLiteral(" FROM ") + tabellaRecord(p) +
                       QStringLiteral(" k WHERE k.fs_%1_anno = ? ORDER BY ").arg(p) +
                       chiaveOrdine(p, QStringLiteral("k"), num),
                   p, num);
}

// The rows of `tabella` (prefix `r`, the column of the record's number `num`) of the year, keyed by
// their own key columns, ordered by `ordine` within a record (integers but for the texts named in
// `testi`). The key columns compare without regard to case, so the rows a record's own read finds
// (the same comparisons) come together under its key in capitals; a row with a Null key part belongs
// to no record. With `quiInOrdine` the rows may be put in order here (see platform::db::Ordinate_Qui).
// `campi`: the fields read, every field of the table when empty.
Lettura righe(const QString& r, const QString& tabella, const QString& num, const QStringList& ordine,
              const QStringList& testi, bool quiInOrdine, const QStringList& campi = {}) {
  const QString dove = QStringLiteral(
                           "r.fs_%1_anno = ? AND r.fs_%1_sc IS NOT NULL AND r.%2 IS NOT NULL AND "
                           "r.fi_%1_prgcnt IS NOT NULL AND r.fs_%1_annoc IS NOT NULL")
                           .arg(r, num);
  QStringList ordineSql;
  for (const QString& colonna : ordine) ordineSql << QStringLiteral("r.") + colonna;
  QStringList campiSql;
  for (const QString& campo : campi) campiSql << QStringLiteral("r.") + campo;
  const QString scelti = campi.isEmpty() ? QStringLiteral("r.*") : campiSql.join(QStringLiteral(", "));
  Lettura lettura = conChiave(QStringLiteral("SELECT ") + scelti + QStringLiteral(" FROM ") + tabella +
                                  QStringLiteral(" r WHERE ") + dove + QStringLiteral(" ORDER BY ") +
                                  chiaveOrdine(r, QStringLiteral("r"), num) + QStringLiteral(", ") +
                                  ordineSql.join(QStringLiteral(", ")),
                              r, num);
  if (quiInOrdine) {
    Ordine o{tabella, QStringLiteral("r"), dove, lettura.chiave, lettura.testo, campi};
    for (const QString& colonna : ordine) {
      o.colonne << colonna;
      o.testo << testi.contains(colonna);
    }
    lettura.ordine = std::move(o);
  }
  return lettura;
}

// The name of a record whose key parts `parti` are all values platform::db::Aggiungi_Valore_Ordine
// takes, whose names no other value shares (a text without the names' separator): written in `nome`
// from its start as Aggiungi_Parte joins them, `testo` telling the text parts. Gives its length; -1
// when a part is not such a value.
qsizetype nomeSemplice(std::vector<char16_t>& nome, const QVariant* const* parti, const bool* testo,
                       qsizetype quante) {
  std::size_t usati = 0;
  for (qsizetype parte = 0; parte < quante; ++parte) {
    const QVariant& valore = *parti[parte];
    const int tipo = Tipo_Valore(valore);
    const QString* const stringa =
        tipo == QMetaType::QString ? static_cast<const QString*>(valore.constData()) : nullptr;
    // Room for the separator and the part, an integer in at most 20 characters.
    const std::size_t serve = usati + 1 + (stringa != nullptr ? std::size_t(stringa->size()) : 20);
    if (nome.size() < serve) nome.resize(std::max(serve, nome.size() * 2));
    char16_t* posto = nome.data() + usati;
    if (parte > 0) *posto++ = u'\x1f';
    if (testo[parte]) {
      if (stringa == nullptr) return -1;
      const char16_t* carattere = reinterpret_cast<const char16_t*>(stringa->constData());
      const char16_t* const fine = carattere + stringa->size();
      // Small ASCII letters in capitals, as upperAscii gives them.
      for (; carattere != fine; ++carattere) {
        const char16_t u = *carattere;
        if (u == 0 || u == 0x1f || u >= 0x80) return -1;
        *posto++ = u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u;
      }
    } else if (tipo == QMetaType::LongLong) {
      posto = Scrivi_Intero(posto, *static_cast<const qlonglong*>(valore.constData()));
    } else if (tipo == QMetaType::Int) {
      posto = Scrivi_Intero(posto, *static_cast<const int*>(valore.constData()));
    } else {
      return -1;
    }
    usati = std::size_t(posto - nome.data());
  }
  return qsizetype(usati);
}

}  // namespace

const Lettura& Impegni() {
  static const Lettura lettura = records(QStringLiteral("imp"));
  return lettura;
}

const Lettura& Accertamenti() {
  static const Lettura lettura = records(QStringLiteral("acc"));
  return lettura;
}

const Lettura& Righe_Impegni() {
  static const Lettura lettura =
      righe(QStringLiteral("ipc"), QStringLiteral("tb_cnt_ipc"), QStringLiteral("fi_ipc_num"),
            {QStringLiteral("fs_ipc_aggr_id"), QStringLiteral("fi_ipc_prgatt_id"),
             QStringLiteral("fi_ipc_aggr"), QStringLiteral("fi_ipc_voce"), QStringLiteral("fi_ipc_svoce")},
            {QStringLiteral("fs_ipc_aggr_id")}, true);
  return lettura;
}

const Lettura& Mandati_Impegni() {
  static const Lettura lettura =
      righe(QStringLiteral("pag"), QStringLiteral("tb_cnt_ord_pag"), QStringLiteral("fi_pag_nimp"),
            {QStringLiteral("fi_pag_num")}, {}, true);
  return lettura;
}

const Lettura& Mandati_Impegni_Essenziali() {
  static const Lettura lettura =
      righe(QStringLiteral("pag"), QStringLiteral("tb_cnt_ord_pag"), QStringLiteral("fi_pag_nimp"),
            {QStringLiteral("fi_pag_num")}, {}, true,
            {QStringLiteral("fs_pag_sc"), QStringLiteral("fs_pag_anno"), QStringLiteral("fi_pag_num"),
             QStringLiteral("fi_pag_nimp"), QStringLiteral("fi_pag_prgcnt"), QStringLiteral("fs_pag_annoc"),
             QStringLiteral("fd_pag_Data"), QStringLiteral("fs_pag_desc"), QStringLiteral("fs_pag_orgd_id"),
             QStringLiteral("fdc_pag_imp"), QStringLiteral("fs_pag_mod"), QStringLiteral("fs_pag_nota"),
             QStringLiteral("fs_pag_TpFin")});
  return lettura;
}

const Lettura& Variazioni_Impegni() {
  // Amounts, which may be the same on two rows: SQLite orders them.
  static const Lettura lettura =
      righe(QStringLiteral("varimp"), QStringLiteral("tb_cnt_varimp"), QStringLiteral("fi_varimp_num"),
            {QStringLiteral("fdc_varimp_imp")}, {}, false);
  return lettura;
}

const Lettura& Righe_Mandati() {
  // Every row of the year: an order of a commitment printed is of that year.
  static const Lettura lettura = [] {
    const QStringList chiave{
        QStringLiteral("fs_pcp_sc"),     QStringLiteral("fs_pcp_anno"),    QStringLiteral("fi_pcp_num"),
        QStringLiteral("fi_pcp_prgcnt"), QStringLiteral("fs_pcp_aggr_id"), QStringLiteral("fi_pcp_prgatt_id"),
        QStringLiteral("fi_pcp_aggr"),   QStringLiteral("fi_pcp_voce"),    QStringLiteral("fi_pcp_svoce")};
    const QList<bool> testo{true, true, false, false, true, false, false, false, false};
    return Lettura{
        QStringLiteral(
            "SELECT r.* FROM tb_cnt_pcp r WHERE fs_pcp_anno = ? ORDER BY fs_pcp_sc, fs_pcp_anno, "
            "fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, "
            "fi_pcp_svoce"),
        chiave, testo,
        Ordine{QStringLiteral("tb_cnt_pcp"), QStringLiteral("r"), QStringLiteral("r.fs_pcp_anno = ?"), chiave,
               testo}};
  }();
  return lettura;
}

const Lettura& Reversali_Accertamenti() {
  static const Lettura lettura =
      righe(QStringLiteral("ris"), QStringLiteral("tb_cnt_ris"), QStringLiteral("fi_ris_nacc"),
            {QStringLiteral("fi_ris_num")}, {}, true);
  return lettura;
}

const Lettura& Variazioni_Accertamenti() {
  // Amounts, which may be the same on two rows: SQLite orders them.
  static const Lettura lettura =
      righe(QStringLiteral("varac"), QStringLiteral("tb_cnt_varac"), QStringLiteral("fi_varac_num"),
            {QStringLiteral("fdc_varac_imp")}, {}, false);
  return lettura;
}

int Tipo_Valore(const QVariant& valore) {
  static const QtPrivate::QMetaTypeInterface* const stringa = QMetaType::fromType<QString>().iface();
  static const QtPrivate::QMetaTypeInterface* const lungo = QMetaType::fromType<qlonglong>().iface();
  const QtPrivate::QMetaTypeInterface* const tipo = valore.data_ptr().typeInterface();
  if (tipo == stringa) return QMetaType::QString;
  if (tipo == lungo) return QMetaType::LongLong;
  return valore.typeId();
}

char16_t* Scrivi_Intero(char16_t* posto, qlonglong numero) {
  char16_t cifre[20];
  int quante = 0;
  auto resto =
      numero < 0 ? 0ULL - static_cast<unsigned long long>(numero) : static_cast<unsigned long long>(numero);
  do {
    cifre[quante++] = char16_t(u'0' + resto % 10);
    resto /= 10;
  } while (resto != 0);
  if (numero < 0) *posto++ = u'-';
  while (quante > 0) *posto++ = cifre[--quante];
  return posto;
}

void Aggiungi_Parte(QString& nome, const QVariant& valore, bool testo) {
  // Written in place, room made once for the part.
  const auto cifre = [&nome](qlonglong numero) {
    char16_t testoNumero[20];
    const auto lunghezza = qsizetype(Scrivi_Intero(testoNumero, numero) - testoNumero);
    const qsizetype inizio = nome.size();
    nome.resize(inizio + lunghezza);
    std::memcpy(nome.data() + inizio, testoNumero, std::size_t(lunghezza) * sizeof(char16_t));
  };
  switch (Tipo_Valore(valore)) {
    case QMetaType::QString:
      if (testo) {
        // Small ASCII letters in capitals, as upperAscii gives them.
        const QString& parte = *static_cast<const QString*>(valore.constData());
        const qsizetype inizio = nome.size();
        const qsizetype lunghezza = parte.size();
        nome.resize(inizio + lunghezza);
        char16_t* lettera = reinterpret_cast<char16_t*>(nome.data()) + inizio;
        const char16_t* carattere = reinterpret_cast<const char16_t*>(parte.constData());
        for (const char16_t* const fine = carattere + lunghezza; carattere != fine; ++carattere) {
          const char16_t u = *carattere;
          *lettera++ = u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u;
        }
        return;
      }
      break;
    // Plain digits, as valueToText and QVariant::toString write an integer.
    case QMetaType::Int: cifre(*static_cast<const int*>(valore.constData())); return;
    case QMetaType::LongLong: cifre(*static_cast<const qlonglong*>(valore.constData())); return;
    default: break;
  }
  nome += testo ? platform::text::upperAscii(valore.toString()) : platform::text::valueToText(valore);
}

std::optional<QString> Nome_Parti(const QVariant* const* parti, const bool* testo, qsizetype quante) {
  for (qsizetype parte = 0; parte < quante; ++parte)
    if (parti[parte]->isNull()) return std::nullopt;
  // Plain parts written in one pass, in room kept from name to name.
  static thread_local std::vector<char16_t> stanza(64);
  if (const qsizetype lunghezza = nomeSemplice(stanza, parti, testo, quante); lunghezza >= 0)
    return QString(reinterpret_cast<const QChar*>(stanza.data()), lunghezza);
  QString nome;
  nome.reserve(8 * quante);
  for (qsizetype parte = 0; parte < quante; ++parte) {
    if (parte > 0) nome += QChar(0x1f);
    Aggiungi_Parte(nome, *parti[parte], testo[parte]);
  }
  return nome;
}

QStringView Testi_Tenuti::tieni(QStringView testo) {
  if (blocchi_.empty() || misura_ - libero_ < testo.size()) {
    misura_ = std::max<qsizetype>(16384, testo.size());
    blocchi_.push_back(std::unique_ptr<char16_t[]>(new char16_t[std::size_t(misura_)]));
    libero_ = 0;
  }
  char16_t* posto = blocchi_.back().get() + libero_;
  if (!testo.isEmpty()) std::memcpy(posto, testo.data(), std::size_t(testo.size()) * sizeof(char16_t));
  libero_ += testo.size();
  return QStringView(posto, testo.size());
}

void Testi_Tenuti::svuota() {
  blocchi_.clear();
  libero_ = 0;
  misura_ = 0;
}

void Indice_Nomi::riserva(qsizetype quanti) {
  // At most half the slots taken.
  std::size_t slot = 16;
  while (slot < std::size_t(quanti) * 2) slot *= 2;
  if (slot > voci_.size()) cresci(slot);
}

void Indice_Nomi::cresci(std::size_t slot) {
  std::vector<Voce> prima(slot);
  prima.swap(voci_);
  maschera_ = slot - 1;
  Voce* const voci = voci_.data();
  for (const Voce& v : prima) {
    if (v.lunghezza < 0) continue;
    std::size_t i = v.hash & maschera_;
    while (voci[i].lunghezza >= 0) i = (i + 1) & maschera_;
    voci[i] = v;
  }
}

Indice_Nomi::Voce* Indice_Nomi::posto(QStringView nome, std::size_t hash) const {
  const qsizetype lunghezza = nome.size();
  const QChar* const testo = nome.data();
  // Written with pointers: a name is looked for on every line of a print.
  Voce* const voci = const_cast<Voce*>(voci_.data());
  for (std::size_t i = hash & maschera_;; i = (i + 1) & maschera_) {
    Voce* const v = voci + i;
    if (v->lunghezza < 0) return v;
    if (v->hash == hash && v->lunghezza == lunghezza &&
        (lunghezza == 0 || std::memcmp(v->testo, testo, std::size_t(lunghezza) * sizeof(QChar)) == 0))
      return v;
  }
}

int Indice_Nomi::trova(QStringView nome) const {
  if (quanti_ == 0) return -1;
  return posto(nome, qHash(nome, 0))->numero;
}

int Indice_Nomi::trovaOAggiungi(QStringView nome, int numero, Testi_Tenuti& testi, QStringView& tenuto) {
  if (std::size_t(quanti_ + 1) * 2 > voci_.size()) cresci(std::max<std::size_t>(16, voci_.size() * 2));
  const std::size_t hash = qHash(nome, 0);
  Voce* const v = posto(nome, hash);
  if (v->lunghezza < 0) {
    tenuto = testi.tieni(nome);
    *v = {tenuto.data(), tenuto.size(), hash, numero};
    ++quanti_;
    return numero;
  }
  tenuto = QStringView(v->testo, v->lunghezza);
  // A name forgotten takes the new number.
  if (v->numero < 0) v->numero = numero;
  return v->numero;
}

void Indice_Nomi::dimentica(QStringView nome) {
  if (quanti_ == 0) return;
  // The slot stays taken, so that the names after it on the way are still found.
  posto(nome, qHash(nome, 0))->numero = -1;
}

void Indice_Nomi::clear() {
  voci_.clear();
  maschera_ = 0;
  quanti_ = 0;
}

int Righe_Anno::Raccolta::gruppo(QStringView nome, bool& nuovo) {
  // Mostly the record of the row before.
  if (!gruppi.empty() && nomiGruppi.back() == nome) {
    nuovo = false;
    return int(gruppi.size()) - 1;
  }
  const int n = int(gruppi.size());
  QStringView tenuto;
  const int trovato = indice.trovaOAggiungi(nome, n, nomi, tenuto);
  nuovo = trovato == n;
  if (!nuovo) return trovato;
  nomiGruppi.push_back(tenuto);
  gruppi.push_back({});
  return n;
}

void Righe_Anno::elenca(Raccolta& r) {
  int inizio = 0;
  for (Gruppo& g : r.gruppi) {
    g.inizio = inizio;
    inizio += g.conta;
  }
  righe_.assign(std::size_t(inizio), 0);
  std::vector<int> prossima(r.gruppi.size());
  for (std::size_t g = 0; g < r.gruppi.size(); ++g) prossima[g] = r.gruppi[g].inizio;
  for (std::size_t riga = 0; riga < r.gruppoDellaRiga.size(); ++riga)
    if (const int g = r.gruppoDellaRiga[riga]; g >= 0)
      righe_[std::size_t(prossima[std::size_t(g)]++)] = int(riga);
  nomi_ = std::move(r.nomi);
  indice_ = std::move(r.indice);
  gruppi_ = std::move(r.gruppi);
}

bool Righe_Anno::raggruppaSenzaOrdine(platform::db::Connessione& connessione, const Lettura& lettura,
                                      const QString& anno) {
  if (!lettura.ordine) return false;
  const Ordine& o = *lettura.ordine;
  const qsizetype parti = lettura.chiave.size();
  // The key is the order's first columns.
  if (o.colonne.size() < parti || o.colonne.mid(0, parti) != lettura.chiave) return false;
  std::optional<platform::db::Senza_Ordine> letti;
  try {
    letti = platform::db::Leggi_Senza_Ordine(connessione, o, {anno});
  } catch (const std::exception&) {
    // The read with its own ORDER BY meets the error and gives it.
  }
  if (!letti) return false;
  // The texts of the key compare without regard to case, as their names in capitals do: then the
  // rows of a record, which come together in the order, are those of one name.
  for (qsizetype parte = 0; parte < parti; ++parte)
    if (lettura.testo.at(parte) && !letti->minuscole.at(parte)) return false;
  platform::db::Recordset& tutte = letti->righe;
  const qsizetype colonne = o.colonne.size();
  const auto quante = std::size_t(tutte.recordCount());
  Raccolta raccolta;
  // Room for a record per row at once: the index never grows by rehashing on the way.
  raccolta.indice.riserva(qsizetype(quante));
  raccolta.gruppoDellaRiga.reserve(quante);
  raccolta.nomiGruppi.reserve(quante);
  raccolta.gruppi.reserve(quante);
  // Each row's name is made in the same room.
  std::vector<char16_t> chiave(64);
  // Directly on SQLite the read tells the kinds of all its rows at once.
  const bool tipiPerRiga = letti->primoCampo > 0;
  // Taken once: read for every value of every row.
  const int* const campi = letti->campi.constData();
  const bool* const testi = o.testo.constData();
  const bool* const minuscole = letti->minuscole.constData();
  // The key values of the row before, where the read keeps them: a row with the same strings and
  // integers is of the same record, its name not made again.
  std::vector<const QVariant*> valoriPrima(std::size_t(parti), nullptr);
  const QVariant** const prima = valoriPrima.data();
  int gruppoPrima = -1;
  for (; !tutte.eof(); tutte.moveNext()) {
    if (tipiPerRiga && !platform::db::Tipi_Della_Riga(*letti)) return false;
    bool uguale = gruppoPrima >= 0;
    for (qsizetype parte = 0; parte < parti; ++parte) {
      const QVariant& valore = tutte.valueAt(campi[parte]);
      uguale = uguale && platform::text::sameStringOrInteger(*prima[parte], valore);
      prima[parte] = &valore;
    }
    if (!uguale) {
      const qsizetype lunghezza = nomeSemplice(chiave, prima, lettura.testo.constData(), parti);
      if (lunghezza < 0) return false;
      bool nuovo = false;
      gruppoPrima = raccolta.gruppo(QStringView(chiave.data(), lunghezza), nuovo);
    }
    // Every value of the order after the key one the order takes (see
    // platform::db::Aggiungi_Valore_Ordine): the rows of a record are compared below, where it has
    // several.
    for (qsizetype i = parti; i < colonne; ++i)
      if (!platform::db::Valore_Ordinabile(tutte.valueAt(campi[i]), testi[i])) return false;
    const int g = gruppoPrima;
    raccolta.gruppoDellaRiga.push_back(g);
    ++raccolta.gruppi[std::size_t(g)].conta;
  }
  // Two rows by the order's columns after the key, as their bytes compare.
  const auto confronta = [&](int a, int b) {
    for (qsizetype i = parti; i < colonne; ++i)
      if (const int c = platform::db::Confronta_Valori_Ordine(
              tutte.valueAtRow(a, campi[i]), tutte.valueAtRow(b, campi[i]), testi[i], minuscole[i]);
          c != 0)
        return c;
    return 0;
  };
  elenca(raccolta);
  // A record's rows in the order (mostly they come in it); two the same as the table compares them
  // are in SQLite's.
  for (const Gruppo& g : gruppi_) {
    if (g.conta < 2) continue;
    const auto primo = righe_.begin() + g.inizio;
    const auto ultimo = primo + g.conta;
    bool inOrdine = true;
    for (auto k = primo + 1; k != ultimo && inOrdine; ++k) inOrdine = confronta(*(k - 1), *k) < 0;
    if (inOrdine) continue;
    std::sort(primo, ultimo, [&](int a, int b) { return confronta(a, b) < 0; });
    for (auto k = primo + 1; k != ultimo; ++k)
      if (confronta(*(k - 1), *k) == 0) {
        indice_.clear();
        gruppi_.clear();
        righe_.clear();
        return false;
      }
  }
  tutte_ = std::move(tutte);
  primoCampo_ = letti->primoCampo;
  divise_ = false;
  return true;
}

Righe_Anno::Righe_Anno(platform::db::Connessione& connessione, const Lettura& lettura, const QString& anno) {
  if (raggruppaSenzaOrdine(connessione, lettura, anno)) return;
  tutte_ = connessione.query(lettura.sql, {anno});
  // The key columns found once, by name as a recordset finds them.
  QList<int> campi;
  for (const QString& colonna : lettura.chiave) {
    const int campo = tutte_.fieldIndex(colonna);
    if (campo < 0)
      throw platform::Errore(platform::codici::ElementoNonTrovato,
                             platform::descrizioneErrore(platform::codici::ElementoNonTrovato), colonna);
    campi.append(campo);
  }
  Raccolta raccolta;
  raccolta.gruppoDellaRiga.reserve(std::size_t(tutte_.recordCount()));
  // The records whose rows came apart: none of them is known.
  std::vector<int> sparsi;
  int ultimo = -1;
  QString chiave;
  chiave.reserve(64);
  // The key values of the row before: a row with the same values (of the same kinds) is of the same
  // record, its key not made again.
  QVariantList prima(campi.size());
  const qsizetype parti = campi.size();
  for (; !tutte_.eof(); tutte_.moveNext()) {
    bool nulla = false;
    bool uguale = ultimo >= 0;
    for (qsizetype parte = 0; parte < parti; ++parte) {
      const QVariant& valore = tutte_.valueAt(campi.at(parte));
      // A Null part matches no record's own read: the row belongs to none.
      if (valore.isNull()) {
        nulla = true;
        break;
      }
      uguale = uguale && prima.at(parte).metaType() == valore.metaType() && prima.at(parte) == valore;
    }
    if (nulla) {
      raccolta.gruppoDellaRiga.push_back(-1);
      continue;
    }
    if (!uguale) {
      // The key as output::Righe_Per_Chiave::Chiave names the record's parts, the texts in capitals
      // as the record gives them.
      chiave.resize(0);
      for (qsizetype parte = 0; parte < parti; ++parte) {
        const QVariant& valore = tutte_.valueAt(campi.at(parte));
        if (parte > 0) chiave += QChar(0x1f);
        Aggiungi_Parte(chiave, valore, lettura.testo.at(parte));
        prima[parte] = valore;
      }
      bool nuovo = false;
      const int g = raccolta.gruppo(chiave, nuovo);
      // Rows of a record that come apart cannot be given as one block: that record is read on its
      // own.
      if (!nuovo && g != ultimo) sparsi.push_back(g);
      ultimo = g;
    }
    raccolta.gruppoDellaRiga.push_back(ultimo);
    ++raccolta.gruppi[std::size_t(ultimo)].conta;
  }
  for (const int g : sparsi) raccolta.indice.dimentica(raccolta.nomiGruppi[std::size_t(g)]);
  divise_ = !sparsi.empty();
  elenca(raccolta);
}

platform::db::Recordset Righe_Anno::righe(const Gruppo& gruppo) const {
  const auto primo = righe_.begin() + gruppo.inizio;
  return tutte_.view(QList<int>(primo, primo + gruppo.conta), primoCampo_);
}

platform::db::Recordset Righe_Anno::righe(const QString& chiave) const {
  const Gruppo* gruppo = trova(chiave);
  return righe(gruppo != nullptr ? *gruppo : Gruppo{});
}

}  // namespace prints::budget::letture_anno
