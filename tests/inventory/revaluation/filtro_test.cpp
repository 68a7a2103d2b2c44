// The selections of a run, checked on the draft reprint of the second school (which has categories,
// locations and items of every kind): the assets listed are those the selection names, found here
// straight from the items.

#include "prova_rivalutazione.h"

#include <QDate>
#include <QRegularExpression>

#include <functional>
#include <set>

namespace prova_rivalutazione {

// Checks the selections of the window by working out the expected assets independently of it. The
// beni method reads the loaded items of school 0002 into Bene records, a predicate for each case
// picks the expected ones, and stampati prints the draft and extracts the numbers listed. Bene
// keeps several columns as QVariant so that Null stays distinct from 0 or an empty text.
struct Bene {
  long numero = 0;
  QString quale;
  QVariant articolo, ubicazione, anno, iva, valatt, scSn;
  QDate data;
};

class FiltroRivalutazione : public ProvaRivalutazione {
 protected:
  std::vector<Bene> beni() {
    std::vector<Bene> b;
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT fn_inv_num, fs_inv_quale, fn_inv_art_id, fi_inv_rep_id, fs_inv_car_anno, fn_inv_iva, "
        "fn_inv_valatt, fs_inv_sc_sn, fd_inv_data FROM tb_mag_inv WHERE fs_inv_sc = '0002' AND "
        "fs_inv_carscar = 'E'"));
    // The columns are read in the order of the fields of Bene, so the two lists must change
    // together.
    for (; !rs.eof(); rs.moveNext())
      b.push_back({long(rs.value(0).toLongLong()), rs.value(1).toString(), rs.value(2), rs.value(3),
                   rs.value(4), rs.value(5), rs.value(6), rs.value(7), rs.value(8).toDate()});
    return b;
  }
  // The draft to a file; the numbers of the assets it lists.
  std::multiset<long> stampati(QVMARIIN& f, const QString& nome) {
    EXPECT_TRUE(f.Tipo_Lav(1).click());
    EXPECT_TRUE(f.dstampa(2).click());
    const QString percorso = prova.cartella() + QLatin1Char('/') + nome;
    host().answerSaveFile(percorso);
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
    EXPECT_TRUE(f.CmdOk.click());
    std::multiset<long> numeri;
    const QStringList righe = leggiFile(percorso);
    for (qsizetype i = 1; i < righe.size(); ++i)
      numeri.insert(righe[i].section(QLatin1Char('|'), 2, 2).toLong());
    return numeri;
  }
};

TEST_F(FiltroRivalutazione, OgniSelezioneListaISuoiBeni) {
  struct Caso {
    const char* nome;
    std::function<void(QVMARIIN&)> scegli;
    std::function<bool(const Bene&)> atteso;
  };
  // The condition shared by all cases; a Null flag counts as N.
  const auto base = [](const Bene& b) {
    return (b.scSn.isNull() || b.scSn.toString() == QLatin1String("N")) && b.data <= QDate(2022, 12, 31);
  };
  // The cost compared includes VAT, with Null taken as 0: 1000 at 22 per cent is 1220 and passes
  // "> 1000", while 1000 without a rate does not.
  const auto valore = [](const Bene& b) {
    const double v = b.valatt.toDouble();
    const double iva = b.iva.isNull() ? 0 : b.iva.toDouble();
    return v + v * iva / 100;
  };
  const Caso casi[] = {
      {"categoria", [](QVMARIIN& f) { scegli(f.Cat_Sel, QStringLiteral("10-")); },
       [&](const Bene& b) { return base(b) && (b.articolo.toInt() == 603 || b.articolo.toInt() == 606); }},
      {"ubicazione", [](QVMARIIN& f) { scegli(f.Ubicazione_Sel, QStringLiteral("Palestra")); },
       [&](const Bene& b) { return base(b) && !b.ubicazione.isNull() && b.ubicazione.toInt() == 120; }},
      {"numeri",
       [](QVMARIIN& f) {
         // Both ends are included, so 3 and 10 are listed too.
         f.Da_N.setText(QStringLiteral("3"));
         f.Ad_N.setText(QStringLiteral("10"));
       },
       [&](const Bene& b) { return base(b) && b.numero >= 3 && b.numero <= 10; }},
      {"anno", [](QVMARIIN& f) { f.Anno_Sel.setText(QStringLiteral("2010")); },
       [&](const Bene& b) {
         // An item with a blank year falls back to the year of its date, so one dated 15/03/2010
         // belongs to 2010.
         const QString anno =
             b.anno.toString().trimmed().isEmpty() ? QString::number(b.data.year()) : b.anno.toString();
         return base(b) && anno == QLatin1String("2010");
       }},
      {"costo",
       [](QVMARIIN& f) {
         f.Segno.setText(QStringLiteral(">"));
         f.Costo.setText(QStringLiteral("1000"));
       },
       [&](const Bene& b) { return base(b) && valore(b) > 1000; }},
      {"costoAlMassimo",
       [](QVMARIIN& f) {
         f.Segno.setText(QStringLiteral("=<"));
         f.Costo.setText(QStringLiteral("500,5"));
       },
       [&](const Bene& b) { return base(b) && valore(b) <= 500.5; }},
  };
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QVMARIIN& f = apri();
    // The school is chosen before the date is set, because changing school reloads the dates.
    scegliScuola(f, QStringLiteral("0002"));
    f.Inv_Sel(0).setListIndex(-1);
    f.Dt_No_Rinnovo.setText(QStringLiteral("01/06/2022"));
    c.scegli(f);
    std::multiset<long> attesi;
    for (const Bene& b : beni())
      if (c.atteso(b)) attesi.insert(b.numero);
    // An empty expectation would also match an empty listing.
    EXPECT_FALSE(attesi.empty());
    EXPECT_EQ(stampati(f, QStringLiteral("filtro%1.txt").arg(++n)), attesi);
    host().closeForm(f);
  }
}

}  // namespace prova_rivalutazione
