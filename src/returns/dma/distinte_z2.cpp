/*
 * Stores a payment slip as one table row per filled field and rebuilds it from those rows. A slip
 * is an array indexed by the z2 positions, and one table maps each position to its field id and
 * width. Reading and writing pass through a pair of opposite conversions for period and date, so
 * callers handle digits only. The fund field decides whether a slip exists, and rewriting a slip
 * replaces all its rows at once.
 */
#include "returns/dma/distinte_z2.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/dma/tabelle_modello.h"

#include <QVariantList>

namespace returns::dma {

namespace {

struct Campo_Z2 {
  const char* id;
  int larghezza;
};

// The index is the z2 position, so the order must follow those constants. The ids are not
// consecutive (0080 is followed by 0170) and cannot be computed from the position.
constexpr Campo_Z2 kCampiZ2[z2::Campi] = {
    {"0010", 1},  {"0020", 6},  {"0030", 2},  {"0040", 8},  {"0050", 1},
    {"0060", 27}, {"0070", 16}, {"0080", 16}, {"0170", 16}, {"0185", 16},
    {"0260", 16}, {"0270", 16}, {"0280", 16}, {"0290", 16}, {"0300", 16},
};

// Reading, writing and the deletion before a rewrite must use the same section; otherwise old rows
// would survive beside the new ones.
const QString kSezione = QStringLiteral("0001");

// Stored 01/MM/YYYY and DD/MM/YYYY; entered and written MMYYYY and DDMMYYYY.
QString comeInserito(int p, const QString& memorizzato) {
  // "01/03/2024" gives "032024": the fixed day is dropped here and put back by comeMemorizzato.
  if (p == z2::Periodo) return memorizzato.mid(3, 2) + memorizzato.mid(6, 4);
  if (p == z2::Data) return memorizzato.mid(0, 2) + memorizzato.mid(3, 2) + memorizzato.mid(6, 4);
  return memorizzato;
}

// Cuts by position without checking, so it needs all the digits: six for the period, eight for the
// date. "15032024" becomes "15/03/2024".
QString comeMemorizzato(int p, const QString& inserito) {
  if (p == z2::Periodo)
    return QStringLiteral("01/") + inserito.mid(0, 2) + QLatin1Char('/') + inserito.mid(2, 4);
  if (p == z2::Data)
    return inserito.mid(0, 2) + QLatin1Char('/') + inserito.mid(2, 2) + QLatin1Char('/') + inserito.mid(4, 4);
  return inserito;
}

}  // namespace

// The position is not checked here: it must be from 0 to z2::Campi - 1, as for the width below.
QString Id_Campo_Z2(int p) {
  return QString::fromLatin1(kCampiZ2[p].id);
}

int Larghezza_Campo_Z2(int p) {
  return kCampiZ2[p].larghezza;
}

QString Numero_Distinta(int n) {
  // Keeps the last four characters: 12 gives "00012" and then "0012". Numbers stay distinct only
  // up to 9999.
  return (QStringLiteral("000") + QString::number(n)).right(4);
}

const QStringList& Tipi_Versamento() {
  static const QStringList tipi = [] {
    const char* const testi[] = {"16-Sistemazioni Contributive",
                                 "17-Ruoli Per Benefici L.336/79",
                                 "18-Ruoli per ricongiunzione L.29/79",
                                 "19-Ruoli per riscatto fini pension.",
                                 "20-Ruoli quote carico ente dpr 538/86",
                                 "21-Ruoli per dpr 538/86",
                                 "22-Recupero benefici concessi su pensione",
                                 "23-Recupero benefici concessi su buonusc.",
                                 "24-Somme versate per condono",
                                 "25-Sanzioni per omesso o ritardato pagam.",
                                 "26-Somme versate in c/anticipazione",
                                 "27-Somme a credito utilizzate",
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 "31-Versamenti da Z1",
                                 "32-Libero      ",
                                 "33-Restituzione contributi sospesi",
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 "40-Interessi di rivalsa",
                                 nullptr,
                                 "42-Rateizzazioni",
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 "50-Conguagli Mod.770 1996-2004"};
    QStringList l;
    // The null entries keep the list unbroken, so that position plus 16 remains the code: position
    // 12 becomes "28-Libero", padded to 20 characters. Removing an entry would shift every code
    // after it.
    for (int p = 0; p < 35; ++p)
      l << (testi[p] != nullptr ? QString::fromLatin1(testi[p])
                                : (QString::number(p + 16) + QStringLiteral("-Libero")).leftJustified(20));
    return l;
  }();
  return tipi;
}

bool Tipo_Utilizzabile(int posizione) {
  // These are codes 28, 29, 30 and 32. The other entries marked "Libero", such as 34, can still be
  // chosen.
  return posizione != 12 && posizione != 13 && posizione != 14 && posizione != 16;
}

const QStringList& Modalita_Pagamento() {
  static const QStringList modi{QStringLiteral("1-Tesoreria"), QStringLiteral("2-Ccp"),
                                QStringLiteral("3-Banca")};
  return modi;
}

std::optional<Distinta_Letta> Leggi_Distinta_Z2(platform::Ambiente& ambiente, const Mese_Z2& mese,
                                                const QString& numero) {
  Distinta_Letta letta{};
  for (int p = 0; p < z2::Campi; ++p) {
    int Non_Trovato = 0;
    QString valore;
    const bool letto =
        Leggi_Campo_Tb_sti_st_mod_t(ambiente, Non_Trovato, mese.Istituto, mese.Anno, mese.Mese, numero,
                                    Modello_Dma, gruppo::Quadro_Z2, kSezione, Id_Campo_Z2(p), valore);
    // A fund that cannot be read makes no slip: the readers stop there rather than run on.
    if (p == z2::Cassa && (Non_Trovato == 1 || !letto)) return std::nullopt;
    // The field stays without a value, which lets the caller tell a missing row from a field that
    // was read as empty.
    if (Non_Trovato == 1) continue;
    letta[std::size_t(p)] = letto ? comeInserito(p, valore) : QString();
  }
  return letta;
}

void Scrivi_Distinta_Z2(platform::Ambiente& ambiente, const Mese_Z2& mese, const QString& numero,
                        const Distinta_Z2& distinta) {
  platform::db::Connessione& c = ambiente.connessione();
  // Deletion and writes share this scope: an exception from any of them leaves before the commit,
  // and the old slip remains.
  platform::db::TransactionScope scope(c);
  c.execute(
      QStringLiteral("DELETE FROM tb_sti_st_mod_t WHERE fs_stt_id = ? AND fs_stt_key = ? AND fs_stt_anno = ? "
                     "AND fs_stt_anno_sel = ? AND fs_stt_mese = ? AND fs_stt_key1 = ? AND fs_stt_key2 = ? "
                     "AND fs_stt_stbst_id = ? AND fs_stt_gru = ? AND fs_stt_stbcam_id = ?"),
      {mese.Istituto, mese.Istituto, Anno_Modello_Dma, mese.Anno, mese.Mese, Key1_Dma, numero, Modello_Dma,
       gruppo::Quadro_Z2, kSezione});
  for (int p = 0; p < z2::Campi; ++p) {
    const QString testo = distinta[std::size_t(p)].trimmed();
    // Skipped before the conversion, which would turn an empty period into "01//" and store it as
    // if it were filled. A slip with every field empty therefore ends up with no rows, and one
    // without a fund reads back as not existing.
    if (testo.isEmpty()) continue;
    QString valore = comeMemorizzato(p, testo);
    int Inserito = 0;
    Scrivi_Campo_Tb_sti_st_mod_t(ambiente, Inserito, mese.Istituto, mese.Anno, mese.Mese, numero, Modello_Dma,
                                 gruppo::Quadro_Z2, kSezione, Id_Campo_Z2(p), valore);
  }
  scope.commit();
}

void Cancella_Distinte_Mese(platform::Ambiente& ambiente, const Mese_Z2& mese) {
  // No slip number or field id is in the condition, so the rows of every slip of the month go
  // together. Being one statement, it opens no scope of its own.
  ambiente.connessione().execute(
      QStringLiteral(
          "DELETE FROM tb_sti_st_mod_t WHERE fs_stt_id = ? AND fs_stt_key = ? AND fs_stt_anno_sel = ? "
          "AND fs_stt_mese = ? AND fs_stt_stbst_id = ? AND fs_stt_gru = ?"),
      {mese.Istituto, mese.Istituto, mese.Anno, mese.Mese, Modello_Dma, gruppo::Quadro_Z2});
}

}  // namespace returns::dma
