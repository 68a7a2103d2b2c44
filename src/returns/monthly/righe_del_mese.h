#pragma once

// The month's payroll detail rows (withholdings, liquidation codes, service periods, TFR details)
// read once for a run and kept, grouped by the payroll row's key, in the run's lookup memory
// (output::Memo_Letture::dellaCorsa): one ordered query with the values bound, instead of one
// query per payroll row. A reader asks for its group and walks it in place; outside a run, on a
// database that is not SQLite, or when the month's query fails, there is no index and the reader
// queries the row's own details as before (and meets the error there). The payroll rows
// themselves (tb_sti_rst_mas) are never kept: the run corrects them at its end.

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <list>
#include <optional>
#include <vector>

namespace returns::monthly {

// ASCII letters folded, as SQLite's comparison without case (NOCASE) folds them.
inline QString Piega_Ascii(const QString& testo) {
  return platform::text::foldAscii(testo);
}

// The rows of one month's read, by the exact text of their key.
template <class Riga>
class Gruppi_Del_Mese {
 public:
  void aggiungi(const QString& chiave, Riga riga) {
    voce(chiave).righe.push_back(std::move(riga));
    ultimo_ = {};
  }

  // The same for the row whose key has the values `parti` (Chiave). The month's query brings the
  // rows of one key together: a row whose values are those of the row added before it, of the same
  // kinds, joins that row's group without its key being made and looked up again.
  void aggiungiDi(std::initializer_list<QVariant> parti, Riga riga) {
    // A copy shares the groups until one side changes them: the last group is then found again, in
    // the groups of this side alone.
    if (ultimo_.gruppo == nullptr || !gruppi_.isDetached() || !ultimo_.stesse(parti)) {
      ultimo_.gruppo = &voce(Chiave(parti));
      ultimo_.parti.assign(parti.begin(), parti.end());
    }
    ultimo_.gruppo->righe.push_back(std::move(riga));
  }

  // The rows of `chiave` in the order of the month's query. An empty group when the month has
  // no row of that key in any letter case. Nothing when the key is spelled in more than one case
  // among the month's rows, or only in another case than `chiave`: then only the row's own query
  // can say which rows the database's comparison takes.
  const std::vector<Riga>* gruppo(const QString& chiave) const {
    if (const auto trovato = gruppi_.constFind(chiave); trovato != gruppi_.constEnd())
      return soloMaiuscole_ || conteggi_[trovato->variante] == 1 ? &trovato->righe : nullptr;
    if (soloMaiuscole_) return !maiuscola(chiave) && gruppi_.contains(piega(chiave)) ? nullptr : &nessuna();
    return varianti_.contains(piega(chiave)) ? nullptr : &nessuna();
  }

  // The same for the key of the values `parti` (Chiave): a month without rows answers at once,
  // without the key being made for every payroll row that asks.
  const std::vector<Riga>* gruppoDi(std::initializer_list<QVariant> parti) const {
    if (gruppi_.isEmpty()) return &nessuna();
    return gruppo(Chiave(parti));
  }

  // Room for `righe` rows of as many keys: a month's read knows its rows before it groups them.
  void riserva(qsizetype righe) {
    gruppi_.reserve(righe);
    riservate_ = righe;
  }

  // The text of a key of several values, separated by a character no code holds.
  static QString Chiave(std::initializer_list<QVariant> parti) {
    // Made for every row a month's read groups and every payroll row that asks: a text is told by
    // the description of its type at once.
    static const QtPrivate::QMetaTypeInterface* const testo = QMetaType::fromType<QString>().iface();
    const QVariant* const inizio = parti.begin();
    const QVariant* const fine = parti.end();
    // A key of one text is that text.
    if (fine - inizio == 1 && inizio->data_ptr().typeInterface() == testo)
      return *static_cast<const QString*>(inizio->constData());
    // The texts of the values (a text as it is, without a copy made of it), then the key made at
    // its length and written in one pass. The texts made are held in place: room for all of them
    // is taken first.
    const qsizetype quante = qsizetype(fine - inizio);
    if (quante == 0) return QString();
    QVarLengthArray<QString, 8> altre;
    altre.reserve(quante);
    QVarLengthArray<const QString*, 8> testi;
    qsizetype lunghezza = quante - 1;
    for (const QVariant* parte = inizio; parte != fine; ++parte) {
      if (parte->data_ptr().typeInterface() == testo) {
        testi.append(static_cast<const QString*>(parte->constData()));
      } else {
        altre.append(platform::text::valueToText(*parte));
        testi.append(&altre.last());
      }
      lunghezza += testi.last()->size();
    }
    QString chiave(lunghezza, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(chiave.data());
    for (qsizetype i = 0; i < quante; ++i) {
      if (i > 0) *p++ = u'\x1f';
      const qsizetype n = testi[i]->size();
      std::memcpy(p, testi[i]->constData(), std::size_t(n) * sizeof(char16_t));
      p += n;
    }
    return chiave;
  }

 private:
  // The spellings of a key in any letter case are counted by the key in capitals: the same keys
  // fall together as folded to small letters, and most codes are written in capitals already.
  static QString piega(const QString& chiave) { return platform::text::upperAscii(chiave); }
  static bool maiuscola(const QString& chiave) {
    const char16_t* c = reinterpret_cast<const char16_t*>(chiave.constData());
    for (const char16_t* const fine = c + chiave.size(); c != fine; ++c)
      if (*c >= u'a' && *c <= u'z') return false;
    return true;
  }
  static const std::vector<Riga>& nessuna() {
    static const std::vector<Riga> vuote;
    return vuote;
  }

  struct Gruppo {
    std::vector<Riga> righe;
    std::size_t variante = 0;  // its place in conteggi_
  };
  Gruppo& voce(const QString& chiave) {
    // While every key is written in capitals, no two of them are one key in another case: each is
    // its only spelling, and none is counted. The first key with a small letter counts them all.
    if (soloMaiuscole_) {
      if (maiuscola(chiave)) return gruppi_[chiave];
      soloMaiuscole_ = false;
      varianti_.reserve(std::max(riservate_, gruppi_.size()));
      conteggi_.reserve(std::size_t(std::max(riservate_, gruppi_.size())));
      for (auto it = gruppi_.begin(); it != gruppi_.end(); ++it)
        if (!it->righe.empty()) {
          it->variante = conteggi_.size();
          varianti_.insert(it.key(), int(conteggi_.size()));
          conteggi_.push_back(1);
        }
    }
    Gruppo& g = gruppi_[chiave];
    if (g.righe.empty()) {
      // The spellings of the key in any letter case are counted once, where the group can find
      // them again without folding its key on every question.
      const QString piegata = piega(chiave);
      auto variante = varianti_.find(piegata);
      if (variante == varianti_.end()) {
        variante = varianti_.insert(piegata, int(conteggi_.size()));
        conteggi_.push_back(0);
      }
      g.variante = std::size_t(*variante);
      ++conteggi_[g.variante];
    }
    return g;
  }
  // The group of the last row added by aggiungiDi and the values of its key; forgotten by a copy,
  // whose groups are elsewhere, and by every other addition.
  struct Ultimo {
    Gruppo* gruppo = nullptr;
    std::vector<QVariant> parti;
    Ultimo() = default;
    Ultimo(const Ultimo&) {}
    Ultimo& operator=(const Ultimo&) {
      gruppo = nullptr;
      parti.clear();
      return *this;
    }
    // The same values of the same kinds, whose text is then the same: texts and integers only.
    bool stesse(std::initializer_list<QVariant> altre) const {
      return altre.size() == parti.size() &&
             std::equal(altre.begin(), altre.end(), parti.begin(), platform::text::sameStringOrInteger);
    }
  };
  QHash<QString, Gruppo> gruppi_;
  // By the key folded, its place in conteggi_: how many spellings of it the month has.
  QHash<QString, int> varianti_;
  std::vector<int> conteggi_;
  // No key with a small letter added yet: varianti_ and conteggi_ are still empty.
  bool soloMaiuscole_ = true;
  qsizetype riservate_ = 0;
  Ultimo ultimo_;
};

// The month's reads of one kind of row kept by the run: by query and bound values.
template <class Riga>
class Righe_Del_Mese {
 public:
  // The groups of the run's read of `sql` with `valori` (made by `leggi(recordset, gruppi)` on
  // the first call of the run); nothing outside a run, on a database other than SQLite, or when
  // the query fails. The read's recordset is kept with its groups, where it stays: a row may
  // keep its place in it (Recordset::valueAtRow) instead of a copy of its values.
  // The values are a list of the call's own: asked for every payroll row, no list is made for them.
  template <class Leggi>
  static const Gruppi_Del_Mese<Riga>* Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                  std::initializer_list<QVariant> valori, Leggi leggi) {
    platform::db::Connessione& connessione = ambiente.connessione();
    if (connessione.backend() != platform::db::Backend::Sqlite) return nullptr;
    Righe_Del_Mese* corsa = output::memo_letture(ambiente).dellaCorsa<Righe_Del_Mese>();
    if (corsa == nullptr) return nullptr;
    // Asked again for every payroll row: found by comparing the query and its values, never by a
    // key text built from the whole query each time.
    const auto uguale = [&sql, &valori](const Lettura& l) {
      if (l.valori.size() != qsizetype(valori.size())) return false;
      // A caller's text made once is the one kept: the same characters need no comparing.
      const bool stesso = l.sql.constData() == sql.constData() && l.sql.size() == sql.size();
      if (!stesso && l.sql != sql) return false;
      // Asked by every payroll row: a text is compared as it is, without a copy made of it, on its
      // UTF-16 units; its type told by the type's description.
      static const QtPrivate::QMetaTypeInterface* const testo = QMetaType::fromType<QString>().iface();
      const auto uguali = [](const QString& a, const QString& b) {
        const qsizetype n = a.size();
        return n == b.size() &&
               std::memcmp(a.constData(), b.constData(), std::size_t(n) * sizeof(QChar)) == 0;
      };
      const QString* tenuto = l.valori.constData();
      for (const QVariant* v = valori.begin(); v != valori.end(); ++v, ++tenuto) {
        if (v->data_ptr().typeInterface() == testo) {
          if (!uguali(*tenuto, *static_cast<const QString*>(v->constData()))) return false;
        } else if (*tenuto != platform::text::valueToText(*v)) {
          return false;
        }
      }
      return true;
    };
    auto trovata = corsa->letture_.begin();
    while (trovata != corsa->letture_.end() && !uguale(*trovata)) ++trovata;
    if (trovata == corsa->letture_.end()) {
      Lettura& nuova = corsa->letture_.emplace_back();
      nuova.sql = sql;
      for (const QVariant& v : valori) nuova.valori << platform::text::valueToText(v);
      try {
        nuova.righe = connessione.query(sql, QVariantList(valori));
        nuova.gruppi.emplace();
        nuova.gruppi->riserva(nuova.righe.recordCount());
        for (platform::db::Recordset& rs = nuova.righe; !rs.eof(); rs.moveNext()) leggi(rs, *nuova.gruppi);
      } catch (const std::exception&) {
        // No index: each row's own query meets the error and tells it.
        nuova.gruppi.reset();
        nuova.righe = platform::db::Recordset();
      }
      trovata = std::prev(corsa->letture_.end());
    }
    return trovata->gruppi ? &*trovata->gruppi : nullptr;
  }

 private:
  struct Lettura {
    QString sql;
    QStringList valori;
    platform::db::Recordset righe;
    std::optional<Gruppi_Del_Mese<Riga>> gruppi;
  };
  // Few in a run; a list keeps each read's groups in place as others are added.
  std::list<Lettura> letture_;
};

}  // namespace returns::monthly
