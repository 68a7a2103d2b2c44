/*
 * Makes damaged copies of a sound file and hands them to a test callback, stopping at the first
 * one that adds a failure. A seeded copy's seed and number start a private random generator; a
 * Danni object draws from it, changes the bytes in place and returns the words for the
 * description. Line damage splits the text into lines that keep their ends and joins them again,
 * so untouched lines stay byte for byte the same. The sequence of random draws is part of the
 * result: adding, dropping or reordering a draw or a table entry gives different copies for the
 * same seed.
 */
#include "support/mutazioni.h"

#include "platform/text/codec.h"

#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace support {

namespace {

constexpr quint32 Seme_Fisso = 20241104;
// A line longer than any reader takes, short enough to keep a few hundred runs fast.
constexpr qsizetype Lunghezza_Riga_Enorme = 256 * 1024;

// The lines of a text with their own ends ("\r\n", "\n", "\r"), so that joined they give it back.
QList<QByteArray> righeConFine(const QByteArray& testo) {
  QList<QByteArray> righe;
  qsizetype inizio = 0;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const char c = testo.at(i);
    if (c != '\r' && c != '\n') continue;
    // CR LF counts as one end: the extra step skips the LF, so "a\r\nb\rc" gives "a\r\n", "b\r"
    // and "c".
    if (c == '\r' && i + 1 < testo.size() && testo.at(i + 1) == '\n') ++i;
    righe << testo.mid(inizio, i + 1 - inizio);
    inizio = i + 1;
  }
  if (inizio < testo.size()) righe << testo.mid(inizio);
  return righe;
}

QByteArray unisci(const QList<QByteArray>& righe) {
  QByteArray testo;
  for (const QByteArray& r : righe) testo += r;
  return testo;
}

QByteArray senzaFine(QByteArray riga) {
  while (riga.endsWith('\n') || riga.endsWith('\r')) riga.chop(1);
  return riga;
}

// Works on a generator owned by the caller, so several damages applied in a row continue one
// random stream. Damages stack: a later method sees the bytes the earlier ones left, which may
// already be empty.
class Danni {
 public:
  Danni(QRandomGenerator& caso, Tipo_File tipo) : caso_(caso), tipo_(tipo) {}

  QString tronca(QByteArray& d) {
    if (d.isEmpty()) return QStringLiteral("troncato (era già vuoto)");
    const qsizetype prima = d.size();
    // posto gives 0 to size - 1, so at least one byte is lost: 10 bytes leave 0 to 9.
    d.truncate(posto(d.size()));
    return QStringLiteral("troncato a %1 di %2 byte").arg(d.size()).arg(prima);
  }

  QString inverti(QByteArray& d) {
    if (d.isEmpty()) return QStringLiteral("byte cambiati (era vuoto)");
    const int quanti = 1 + int(caso_.bounded(8));
    QStringList fatti;
    for (int i = 0; i < quanti; ++i) {
      const qsizetype p = posto(d.size());
      const uint prima = static_cast<unsigned char>(d.at(p));
      // The mask is 1 to 255, never 0, so this step changes the byte: 0x41 with a draw of 2 is
      // XORed with 3 and becomes 0x42.
      const uint dopo = (prima ^ (1 + caso_.bounded(255u))) & 0xFFu;
      d[p] = static_cast<char>(dopo);
      fatti << QStringLiteral("%1: %2->%3")
                   .arg(p)
                   .arg(prima, 2, 16, QLatin1Char('0'))
                   .arg(dopo, 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("byte cambiati (") + fatti.join(QStringLiteral(", ")) + QLatin1Char(')');
  }

  QString raddoppia(QByteArray& d) {
    if (tipo_ == Tipo_File::Binario) {
      const qsizetype da = posto(d.size());
      // The length is 1 to 1024 bytes, cut to what remains: from 90 in 100 bytes at most 10 are
      // repeated. Empty input gives length 0 and stays empty.
      const qsizetype lungo = qMin<qsizetype>(1 + caso_.bounded(1024), d.size() - da);
      d.insert(da, d.mid(da, lungo));
      return QStringLiteral("ripetuti %1 byte da %2").arg(lungo).arg(da);
    }
    QList<QByteArray> righe = righeConFine(d);
    if (righe.isEmpty()) return QStringLiteral("riga ripetuta (nessuna riga)");
    const qsizetype n = posto(righe.size());
    // Repeating a last line without an end joins the two on one line: "a\nb" becomes "a\nbb".
    righe.insert(n, righe.at(n));
    d = unisci(righe);
    return QStringLiteral("riga %1 ripetuta").arg(n + 1);
  }

  QString togli(QByteArray& d) {
    if (tipo_ == Tipo_File::Binario) {
      const qsizetype da = posto(d.size());
      const qsizetype lungo = qMin<qsizetype>(1 + caso_.bounded(1024), d.size() - da);
      d.remove(da, lungo);
      return QStringLiteral("tolti %1 byte da %2").arg(lungo).arg(da);
    }
    QList<QByteArray> righe = righeConFine(d);
    if (righe.isEmpty()) return QStringLiteral("riga tolta (nessuna riga)");
    const qsizetype n = posto(righe.size());
    righe.removeAt(n);
    d = unisci(righe);
    return QStringLiteral("riga %1 tolta").arg(n + 1);
  }

  // CR LF and LF mixed, now and then a lone CR.
  QString fineRighe(QByteArray& d) {
    QList<QByteArray> righe = righeConFine(d);
    int cambiate = 0;
    for (QByteArray& r : righe) {
      if (caso_.bounded(2) == 0) continue;
      const QByteArray testo = senzaFine(r);
      const QByteArray fine = r.mid(testo.size());
      if (fine.isEmpty()) continue;
      const std::array<QByteArray, 3> fini{QByteArrayLiteral("\r\n"), QByteArrayLiteral("\n"),
                                           QByteArrayLiteral("\r")};
      // One time in eight the end becomes a lone CR; otherwise CR LF turns into LF, and LF or CR
      // into CR LF. A CR drawn for a line that had CR already is not counted as a change.
      const QByteArray nuova = caso_.bounded(8) == 0 ? fini[2] : (fine == fini[0] ? fini[1] : fini[0]);
      if (nuova != fine) ++cambiate;
      r = testo + nuova;
    }
    d = unisci(righe);
    return QStringLiteral("fine riga cambiata in %1 righe").arg(cambiate);
  }

  // The text as UTF-8 where Windows-1252 was expected; an "è" at a random place makes sure a text of
  // plain ASCII changes too.
  QString utf8(QByteArray& d) {
    d = platform::text::fromWindows1252(d).toUtf8();
    const qsizetype p = d.isEmpty() ? 0 : posto(d.size() + 1);
    d.insert(p, QByteArrayLiteral("\xC3\xA8"));
    return QStringLiteral("in UTF-8 (con \"è\" a %1)").arg(p);
  }

  // A line of Lunghezza_Riga_Enorme bytes, made of a line of the file repeated (text), or random
  // bytes (binary), put in place of a line or before it.
  QString rigaEnorme(QByteArray& d) {
    if (tipo_ == Tipo_File::Binario) {
      QByteArray enorme(Lunghezza_Riga_Enorme, Qt::Uninitialized);
      for (char& c : enorme) c = static_cast<char>(caso_.bounded(256));
      const qsizetype p = d.isEmpty() ? 0 : posto(d.size());
      d.insert(p, enorme);
      return QStringLiteral("%1 byte a caso inseriti a %2").arg(enorme.size()).arg(p);
    }
    QList<QByteArray> righe = righeConFine(d);
    if (righe.isEmpty()) righe << QByteArrayLiteral("X\r\n");
    const qsizetype n = posto(righe.size());
    // An empty model would never fill the loop below, so a blank line is replaced by "X".
    const QByteArray modello =
        senzaFine(righe.at(n)).isEmpty() ? QByteArrayLiteral("X") : senzaFine(righe.at(n));
    QByteArray enorme;
    // Whole copies of the model are added, so the result can pass the target by up to one model
    // less a byte: a model of 100 bytes needs 2622 copies, 262200 bytes for a target of 262144.
    enorme.reserve(Lunghezza_Riga_Enorme + modello.size());
    while (enorme.size() < Lunghezza_Riga_Enorme) enorme += modello;
    const QByteArray fine = righe.at(n).mid(senzaFine(righe.at(n)).size());
    const bool sostituisce = caso_.bounded(2) == 0;
    // In place of a line the old end is kept, even when there is none; before a line that has no
    // end, CR LF is added so the two do not run together.
    if (sostituisce)
      righe[n] = enorme + fine;
    else
      righe.insert(n, enorme + (fine.isEmpty() ? QByteArrayLiteral("\r\n") : fine));
    d = unisci(righe);
    return QStringLiteral("riga enorme (%1 byte) %2 riga %3")
        .arg(enorme.size())
        .arg(sostituisce ? QStringLiteral("al posto della") : QStringLiteral("prima della"))
        .arg(n + 1);
  }

 private:
  // A position from 0 to quanti - 1, or 0 when there is nothing to choose, in which case no random
  // number is drawn. Callers that need a real element check for emptiness first.
  qsizetype posto(qsizetype quanti) { return quanti <= 1 ? 0 : qsizetype(caso_.bounded(quint64(quanti))); }

  QRandomGenerator& caso_;
  Tipo_File tipo_;
};

// The failures the running test has met so far.
int fallimenti() {
  // Outside a running test there is no test info and the count stays 0, so the loops below then
  // have no early stop.
  const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
  if (prova == nullptr) return 0;
  const ::testing::TestResult* esito = prova->result();
  int n = 0;
  for (int i = 0; i < esito->total_part_count(); ++i)
    if (esito->GetTestPartResult(i).failed()) ++n;
  return n;
}

}  // namespace

Mutatore::Mutatore(QByteArray sano, Tipo_File tipo) : Mutatore(std::move(sano), tipo, Seme()) {}

Mutatore::Mutatore(QByteArray sano, Tipo_File tipo, quint32 seme)
    : sano_(std::move(sano)), tipo_(tipo), seme_(seme) {}

quint32 Mutatore::Seme() {
  bool ok = false;
  // An unset variable, a non-number or a value beyond 32 bits leaves ok false and selects the
  // fixed seed; 0 is accepted as a seed.
  const quint32 dato = qEnvironmentVariable("BRONDAL_SEME_MUTAZIONI").toUInt(&ok);
  return ok ? dato : Seme_Fisso;
}

Mutazione Mutatore::operator()(int numero) const {
  Mutazione m;
  m.numero = numero;
  // Seeding with both values gives copy 57 its own stream, so it can be rebuilt alone without
  // making copies 0 to 56.
  const std::array<quint32, 2> sequenza{seme_, quint32(numero)};
  QRandomGenerator caso(sequenza.data(), qsizetype(sequenza.size()));
  Danni danni(caso, tipo_);
  QStringList fatti;
  if (numero == 0) {
    fatti << QStringLiteral("file vuoto");
  } else {
    m.dati = sano_;
    if (numero == 1) {
      fatti << danni.rigaEnorme(m.dati);
    } else {
      using Danno = QString (Danni::*)(QByteArray&);
      static constexpr std::array<Danno, 7> testo{&Danni::tronca,    &Danni::inverti,   &Danni::raddoppia,
                                                  &Danni::togli,     &Danni::fineRighe, &Danni::utf8,
                                                  &Danni::rigaEnorme};
      static constexpr std::array<Danno, 5> binario{&Danni::tronca, &Danni::inverti, &Danni::raddoppia,
                                                    &Danni::togli, &Danni::rigaEnorme};
      const int quanti = 1 + int(caso.bounded(3));
      for (int i = 0; i < quanti; ++i) {
        // The huge line is rare: it is slow to read and one kind of damage among many.
        Danno d = nullptr;
        // A huge line is kept one time in four, else drawn anew. For text that makes it 1 in 25
        // damages: 1/28 against 24/28 for the six others together. For binary it is 1 in 17.
        do {
          d = tipo_ == Tipo_File::Testo ? testo[caso.bounded(quint32(testo.size()))]
                                        : binario[caso.bounded(quint32(binario.size()))];
        } while (d == &Danni::rigaEnorme && caso.bounded(4) != 0);
        fatti << (danni.*d)(m.dati);
      }
    }
  }
  m.descrizione =
      QStringLiteral("seme %1, mutazione %2: ").arg(seme_).arg(numero) + fatti.join(QStringLiteral("; "));
  return m;
}

QList<Mutazione> Danni_Nominati(const QByteArray& sano) {
  QList<Mutazione> danni;
  const auto aggiungi = [&danni](const QString& descrizione, QByteArray dati) {
    Mutazione m;
    // Numbers follow from the place in the list, -1 first, so inserting a damage in the middle
    // renumbers those after it.
    m.numero = -int(danni.size() + 1);
    m.dati = std::move(dati);
    m.descrizione = QStringLiteral("danno %1: ").arg(m.numero) + descrizione;
    danni << m;
  };
  const QList<QByteArray> righe = righeConFine(sano);
  // An index outside the list returns the text unchanged; for empty input the last line's index is
  // -1.
  const auto senza = [&righe](qsizetype n) {
    QList<QByteArray> r = righe;
    if (n >= 0 && n < r.size()) r.removeAt(n);
    return unisci(r);
  };
  const auto doppia = [&righe](qsizetype n) {
    QList<QByteArray> r = righe;
    if (n >= 0 && n < r.size()) r.insert(n, r.at(n));
    return unisci(r);
  };
  // Only lines that had an end get the new one: "a\r\nb" with CR becomes "a\rb".
  const auto fini = [&righe](const QByteArray& fine) {
    QByteArray d;
    for (const QByteArray& r : righe)
      d += senzaFine(r) + (r.size() > senzaFine(r).size() ? fine : QByteArray());
    return d;
  };
  const auto sostituisci = [&sano](const QByteArray& da, char a) {
    QByteArray d = sano;
    for (char& c : d)
      if (da.contains(c)) c = a;
    return d;
  };
  aggiungi(QStringLiteral("troncato a metà"), sano.left(sano.size() / 2));
  {
    // Cut inside the last line with text, its end lost with its last characters.
    QByteArray d = sano;
    const QByteArray ultima = righe.isEmpty() ? QByteArray() : senzaFine(righe.last());
    if (!righe.isEmpty()) d.chop(righe.last().size() - ultima.size() / 2);
    aggiungi(QStringLiteral("troncato dentro l'ultima riga"), d);
  }
  aggiungi(QStringLiteral("senza l'ultimo fine riga"),
           righe.isEmpty() ? sano : unisci(righe.mid(0, righe.size() - 1)) + senzaFine(righe.last()));
  {
    // The text in UTF-8 with an "è" in the middle of the first line, cut after its first byte.
    QByteArray d = platform::text::fromWindows1252(sano).toUtf8();
    // Half of the first line's length without its end, measured in the sound file's bytes and
    // applied to the UTF-8 ones: for "ABCDEF" it is 3, giving "ABC" and the lone lead byte.
    const qsizetype p = righe.isEmpty() ? 0 : senzaFine(righe.first()).size() / 2;
    d = d.left(p) + QByteArrayLiteral("\xC3");
    aggiungi(QStringLiteral("troncato dentro una sequenza UTF-8"), d);
  }
  {
    QByteArray d = sano;
    d.insert(righe.isEmpty() ? 0 : senzaFine(righe.first()).size() / 2, QByteArray(4, '\0'));
    aggiungi(QStringLiteral("byte NUL nella prima riga"), d);
  }
  aggiungi(QStringLiteral("prima riga tolta"), senza(0));
  aggiungi(QStringLiteral("ultima riga tolta"), senza(righe.size() - 1));
  aggiungi(QStringLiteral("prima riga ripetuta"), doppia(0));
  aggiungi(QStringLiteral("ultima riga ripetuta"), doppia(righe.size() - 1));
  {
    QList<QByteArray> r = righe;
    r.insert(r.size() / 2, QByteArrayLiteral("\r\n"));
    aggiungi(QStringLiteral("riga vuota in mezzo"), unisci(r));
  }
  {
    QByteArray d = sano;
    d.insert(righe.isEmpty() ? 0 : senzaFine(righe.first()).size() / 2, QByteArray(10 * 1024, 'A'));
    aggiungi(QStringLiteral("campo di 10 kB nella prima riga"), d);
  }
  aggiungi(QStringLiteral("separatori cambiati in \";\""), sostituisci(QByteArrayLiteral("|\t,"), ';'));
  aggiungi(QStringLiteral("separatori cambiati in TAB"), sostituisci(QByteArrayLiteral("|;,"), '\t'));
  aggiungi(QStringLiteral("tutto in UTF-8"),
           platform::text::fromWindows1252(sano).toUtf8() + QByteArrayLiteral("\xC3\xA8"));
  aggiungi(QStringLiteral("segno d'ordine dei byte UTF-8 all'inizio"),
           QByteArrayLiteral("\xEF\xBB\xBF") + sano);
  aggiungi(QStringLiteral("fine riga solo CR"), fini(QByteArrayLiteral("\r")));
  aggiungi(QStringLiteral("fine riga solo LF"), fini(QByteArrayLiteral("\n")));
  {
    // Every run of digits made a number no field holds.
    QByteArray d;
    // The first digit of a run writes the twenty nines and the others write nothing, so "12/5"
    // becomes two such numbers around the slash. The value is above the largest unsigned 64-bit
    // number.
    for (qsizetype i = 0; i < sano.size(); ++i) {
      const bool cifra = sano.at(i) >= '0' && sano.at(i) <= '9';
      if (cifra && (i == 0 || sano.at(i - 1) < '0' || sano.at(i - 1) > '9'))
        d += QByteArrayLiteral("99999999999999999999");
      if (!cifra) d += sano.at(i);
    }
    aggiungi(QStringLiteral("numeri fuori misura"), d);
  }
  {
    // Every date "dd/mm/yyyy" and "yyyymmdd"-like run of eight digits made a day that is none.
    QByteArray d = sano;
    // Only the slashes at offsets 2 and 5 are tested, not the digits. Ten bytes replace ten, so
    // size and later positions hold: "15/03/2023" becomes "31/02/2024".
    for (qsizetype i = 0; i + 10 <= d.size(); ++i)
      if (d.at(i + 2) == '/' && d.at(i + 5) == '/') d.replace(i, 10, QByteArrayLiteral("31/02/2024"));
    for (qsizetype i = 0; i + 8 <= d.size(); ++i) {
      bool otto = true;
      for (qsizetype k = i; k < i + 8 && otto; ++k) otto = d.at(k) >= '0' && d.at(k) <= '9';
      // A run must be exactly eight digits; nine or more stay. This also keeps the pass from
      // matching again inside its own replacement, "20241399".
      const bool staccato = (i == 0 || d.at(i - 1) < '0' || d.at(i - 1) > '9') &&
                            (i + 8 == d.size() || d.at(i + 8) < '0' || d.at(i + 8) > '9');
      if (otto && staccato) d.replace(i, 8, QByteArrayLiteral("20241399"));
    }
    aggiungi(QStringLiteral("date fuori misura"), d);
  }
  aggiungi(QStringLiteral("solo la prima riga"), righe.isEmpty() ? sano : righe.first());
  return danni;
}

void Per_Ogni_Danno(const Mutatore& mutatore, int quante,
                    const std::function<void(const Mutazione&)>& prova) {
  // Failures from before the call are the baseline, so they do not stop the loop.
  const int prima = fallimenti();
  const QList<Mutazione> nominati =
      mutatore.tipo() == Tipo_File::Testo ? Danni_Nominati(mutatore.sano()) : QList<Mutazione>();
  for (const Mutazione& m : nominati) {
    SCOPED_TRACE(m.descrizione.toStdString());
    prova(m);
    // A fatal assertion in prova only leaves prova, so the failure count is how the loop learns of
    // it.
    if (fallimenti() > prima) {
      ADD_FAILURE() << "Primo danno che fallisce: " << m.descrizione.toStdString();
      return;
    }
  }
  Per_Ogni_Mutazione(mutatore, quante, prova);
}

void Per_Ogni_Mutazione(const Mutatore& mutatore, int quante,
                        const std::function<void(const Mutazione&)>& prova) {
  const bool tempi = qEnvironmentVariableIsSet("BRONDAL_TEMPI_MUTAZIONI");
  // Below any real time, so that a first copy of 0 ms is still recorded.
  qint64 lenta = -1;
  QString piuLenta;
  const int prima = fallimenti();
  for (int n = 0; n < quante; ++n) {
    const Mutazione m = mutatore(n);
    SCOPED_TRACE(m.descrizione.toStdString());
    QElapsedTimer orologio;
    orologio.start();
    prova(m);
    if (tempi && orologio.elapsed() > lenta) {
      lenta = orologio.elapsed();
      piuLenta = m.descrizione;
    }
    // Returning here skips the timing line too: it is printed only after a full run.
    if (fallimenti() > prima) {
      ADD_FAILURE() << "Prima mutazione che fallisce: " << m.descrizione.toStdString()
                    << " (ripetibile con BRONDAL_SEME_MUTAZIONI=" << mutatore.seme() << ")";
      return;
    }
  }
  if (tempi)
    std::fprintf(stderr, "mutazione più lenta: %lld ms (%s)\n", static_cast<long long>(lenta),
                 qPrintable(piuLenta));
}

Mutazione Byte_Cambiati(const QByteArray& sano, quint32 seme, int numero) {
  Mutazione m;
  m.numero = numero;
  m.dati = sano;
  // Its own stream, apart from the copies of Mutatore with the same seed and number.
  const std::array<quint32, 3> sequenza{seme, quint32(numero), 0xB17Eu};
  QRandomGenerator caso(sequenza.data(), qsizetype(sequenza.size()));
  // inverti does not look at the file type; empty input comes back empty.
  Danni danni(caso, Tipo_File::Binario);
  m.descrizione = QStringLiteral("seme %1, byte cambiati %2: ").arg(seme).arg(numero) + danni.inverti(m.dati);
  return m;
}

}  // namespace support
